/*
 * Declares the particle types, grouped by the system of Battle that each is meant for; extern
 * makes every user share the one object defined in the source file.
 */
#pragma once

#include "platform/particles.hpp"

// For `Battle::Ripples`.
extern const Particle_Type Ripple;

// For `Battle::UISparkles`.
extern const Particle_Type UISpark;

// For `Battle::Sparkles`.
extern const Particle_Type Spark;
extern const Particle_Type Spark3;

// For `Battle::Smoke_Trails`.
extern const Particle_Type part_Fire;
extern const Particle_Type part_Smoke_Puff_1;
extern const Particle_Type part_Sm_Smoke_Puff_1;
extern const Particle_Type part_Med_Smoke_Puff_1;
extern const Particle_Type part_Smoke_Blow;
