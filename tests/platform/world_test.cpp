/*
 * Checks the order and timing of what a world does with its instances in a frame. Probes write
 * each event they receive to a shared log and can run an action at that moment, which lets a test
 * create, destroy or change rooms in the middle of a stage. A test sets up probes, steps the rig
 * by whole frames and compares the log, often filtered, with the expected sequence. Room changes,
 * pointer input, the view and particles are tested through the same rig.
 */
#include "platform/particles.hpp"
#include "support/bare_rig.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using Log = std::vector<std::string>;

// Its mask reaches 10 to each side of the instance's position, which the press test counts on.
constexpr Sprite three_frames{
    .name = "three", .width = 20, .height = 20, .frames = 3, .mask = Mask::centered_box(20, 20)};

/// Writes its events to a log, and does whatever a test hangs on them.
class Probe : public Object {
public:
    Probe(Log& log, std::string name) : log(log), name(std::move(name)) {}

    std::map<std::string, std::function<void()>> actions;

private:
    void note(const std::string& event)
    {
        log.push_back(name + " " + event);
        // Looked up with find, since indexing would add an empty function that throws when called.
        // The event is logged first, so whatever the action causes comes after it in the log.
        if (const auto action = actions.find(event); action != actions.end()) {
            action->second();
        }
    }

    void on_create() override { note("create"); }
    void on_animation_end() override { note("animation_end"); }
    void on_alarm(int /*index*/) override { note("alarm"); }
    void on_press() override { note("press"); }
    void on_press_inside() override { note("press_inside"); }
    void on_hold() override { note("hold"); }
    void on_release() override { note("release"); }
    void step() override { note("step"); }
    void collide() override { note("collide"); }
    void end_step() override { note("end_step"); }
    void draw(Canvas& /*canvas*/) override { note("draw"); }
    void draw_gui(Canvas& /*canvas*/) override { note("draw_gui"); }

    Log& log;
    std::string name;
};

// These have no behaviour of their own; what matters is that a Tanker is also a Ship and a
// Landmark is not.
struct Ship : Object {};
struct Tanker : Ship {};
struct Landmark : Object {
    void on_create() override { persistent = true; }
};

class World_Test : public testing::Test {
protected:
    Probe& probe(const std::string& name, Point at = {}) { return rig.world().create<Probe>(at, log, name); }

    // Matches anywhere in a line, so "press" would also find "press_inside". A name is given with
    // its space, as in "b ", to pick out one probe.
    Log only(std::string_view part) const
    {
        Log matching = log;
        std::erase_if(matching,
                      [part](const std::string& line) { return line.find(part) == std::string::npos; });
        return matching;
    }

    // Must stay above the rig: members are destroyed in reverse order, and the probes in the rig's
    // world refer to the log.
    Log log;
    Bare_Rig rig;
};

TEST_F(World_Test, RunsStagesInOrderAndDrawsByDepth)
{
    probe("a").alarm[0] = 1;
    probe("b").depth = 5;
    // Drops the two create events, which came before the frame.
    log.clear();
    rig.press({50, 50});
    // Stages run through all instances before the next begins, in order of creation. Only the two
    // drawing stages go by depth, the greater first, so that b ends up behind a. There is no
    // press_inside, as neither probe has a sprite.
    EXPECT_EQ(log,
              (Log{"a alarm", "a press", "b press", "a hold", "b hold", "a step", "b step", "a collide",
                   "b collide", "a end_step", "b end_step", "b draw", "a draw", "b draw_gui", "a draw_gui"}));
}

TEST_F(World_Test, MovesBetweenTheStepAndTheCollisions)
{
    Probe& mover = probe("a");
    mover.speed = 10;
    // Directions are brought into the range of one turn, so -270 reads back as 90. That is
    // upwards, where y shrinks.
    mover.set_direction(-270);
    std::vector<double> heights;
    mover.actions["step"] = mover.actions["collide"] = [&] { heights.push_back(mover.y); };
    rig.step();
    EXPECT_EQ(mover.direction(), 90);
    EXPECT_EQ(heights, (std::vector<double>{0, -10}));
}

TEST_F(World_Test, ANewInstanceJoinsAtTheNextStage)
{
    probe("a").actions["step"] = [this] { probe("b"); };
    rig.step();
    // It is created at once but misses the rest of the step stage, even though it would come after
    // its maker there.
    EXPECT_EQ(only("b "), (Log{"b create", "b collide", "b end_step", "b draw", "b draw_gui"}));
}

TEST_F(World_Test, ADestroyedInstanceIsGoneAtOnceButReadableUntilTheFrameEnds)
{
    Probe& killer = probe("a");
    Probe& victim = probe("b", {7, 8});
    const Handle<Probe> handle = &victim;
    killer.actions["step"] = [&] {
        victim.destroy();
        // Handles and counts must forget the victim at once, while the plain reference still works
        // in the last stage of the same frame.
        EXPECT_FALSE(handle);
        EXPECT_EQ(rig.world().count<Probe>(), 1);
    };
    killer.actions["draw_gui"] = [&] { EXPECT_EQ(victim.position(), (Point{7, 8})); };
    rig.step();
    EXPECT_EQ(only("b "), Log{"b create"});

    probe("heir to its slot");
    // A handle must not come back to life when a new instance takes the old one's place.
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(World_Test, AnAlarmFiresItsCountOfFramesLaterWhoeverSetsIt)
{
    Probe& first = probe("a");
    Probe& second = probe("b");
    first.alarm[0] = 1;
    // The second probe's turn comes later in the same alarm stage. If its new alarm were counted
    // down there, it would ring in frame 2 and not in frame 3.
    first.actions["alarm"] = [&] { second.alarm[3] = 2; };
    rig.step(2);
    EXPECT_EQ(only("alarm"), Log{"a alarm"});
    rig.step();
    EXPECT_EQ(only("alarm"), (Log{"a alarm", "b alarm"}));
    rig.step(10);
    // An alarm that has rung stays off until it is set again.
    EXPECT_EQ(only("alarm").size(), 2U);
}

TEST_F(World_Test, AnAnimationEndsAfterEveryFrameHasShown)
{
    Probe& blast = probe("a");
    blast.shown_sprite = &three_frames;
    blast.animation_speed = 1;
    // At one frame of animation a step, two steps do not yet complete the three frames; the third
    // does.
    rig.step(2);
    EXPECT_TRUE(only("animation_end").empty());
    rig.step();
    EXPECT_EQ(only("animation_end").size(), 1U);
}

TEST_F(World_Test, AFamilyHoldsItsDescendantsAndMayChangeDuringAVisit)
{
    World& world = rig.world();
    world.create<Tanker>({1, 0});
    world.create<Landmark>({});
    ASSERT_EQ(world.count<Ship>(), 1);
    auto& doomed = world.create<Ship>({2, 0});
    world.create<Tanker>({3, 0});

    std::vector<double> visited;
    // The visit must skip the ship destroyed on the way and not reach the ones created on the way,
    // or it would never end. The body runs twice, so the same ship is also destroyed twice, which
    // must count once.
    for (const Ship& ship : world.all<Ship>()) {
        visited.push_back(ship.x);
        doomed.destroy();
        world.create<Ship>({9, 0});
    }
    EXPECT_EQ(visited, (std::vector<double>{1, 3}));
    // Two tankers and the two ships made during the visit.
    EXPECT_EQ(world.count<Ship>(), 4);
    EXPECT_EQ(world.count<Tanker>(), 2);
}

TEST_F(World_Test, RoomsKeepPersistentInstancesAndPlaceThemOnlyOnce)
{
    static constexpr Room harbour{.name = "harbour",
                                  .frame_rate = 60,
                                  .furnish_once = [](World& world) { world.create<Landmark>({}); },
                                  .furnish = [](World& world) { world.create<Ship>({}); }};
    World& world = rig.world();
    probe("a").actions["step"] = [&world] { world.go_to_room(harbour); };
    rig.step();
    // The change waits for the frame to finish: the probe that asked for it still gets its
    // end_step and is gone afterwards.
    EXPECT_EQ(only("end_step").size(), 1U);
    EXPECT_FALSE(world.any<Probe>());
    EXPECT_EQ(world.frame_rate, 60);

    // Entering the same room again replaces the ship but keeps the landmark, which is persistent
    // and must not be placed a second time.
    world.go_to_room(harbour);
    rig.step();
    EXPECT_EQ(world.count<Landmark>(), 1);
    EXPECT_EQ(world.count<Ship>(), 1);

    world.restart();
    rig.step();
    // A restart clears even persistent instances.
    EXPECT_FALSE(rig.world().any<Landmark>());
}

TEST_F(World_Test, ATapWithinOneFrameIsSpreadOverTwo)
{
    probe("a");
    // All three arrive before the frame. The first frame must show the press where it began, at
    // (10, 10), and the release has to wait for the next, or a quick tap would be missed.
    rig.pointer.press({10, 10});
    rig.pointer.move({11, 11});
    rig.pointer.release({12, 12});
    rig.step();
    EXPECT_EQ(rig.world().pointer().gui, (Point{10, 10}));
    EXPECT_EQ(only("press").size(), 1U);
    EXPECT_TRUE(only("release").empty());
    rig.step(3);
    // The hold lasts for the first frame only.
    EXPECT_EQ(only("hold").size(), 1U);
    EXPECT_EQ(only("release").size(), 1U);
}

TEST_F(World_Test, PressesFindMasksThroughTheViewOrOnTheGuiLayer)
{
    // The view is 50 wide and shown at double size, so a touch at x = 68 is 534 in the room,
    // inside the mask that ends at 535, while 72 is 536 and misses.
    rig.world().view = {500, 500, 550, 600};
    probe("room", {525, 550}).shown_sprite = &three_frames;
    Probe& button = probe("gui", {10, 10});
    button.shown_sprite = &three_frames;
    // This mask is compared with the touch itself, not with its place in the room: (5, 5) lies
    // within 0 to 20.
    button.on_gui_layer = true;
    for (const Point touch : {Point{68, 100}, Point{72, 100}, Point{5, 5}}) {
        rig.tap(touch);
    }
    EXPECT_EQ(only("inside"), (Log{"room press_inside", "gui press_inside"}));
}

TEST_F(World_Test, TheViewCentresOnItsTargetAsFarAsTheRoomReaches)
{
    rig.world().view_target = &probe("a", {400, 990});
    rig.step();
    // The view follows x fully but stops 90 short of the target's y, where its lower edge meets
    // the room's.
    EXPECT_EQ(rig.world().view.center(), (Point{400, 900}));
}

TEST_F(World_Test, ParticlesLiveTheirLifeAndLeaveTheRulesRandomStreamAlone)
{
    static constexpr Particle_Type puff{.sprite = &three_frames, .shortest_life = 4, .longest_life = 6};
    // A copy from before the burst. If particles drew from the world's own stream, the two would
    // differ at the end, and effects could change how a game plays out.
    Random untouched = rig.world().random;
    Particle_System smoke(rig.world(), 0);
    smoke.burst(puff, {}, 50);
    rig.step(3);
    // The shortest life is 4 frames, so after 3 all are left; the longest is 6, so after 6 none
    // is.
    EXPECT_EQ(smoke.size(), 50U);
    rig.step(3);
    EXPECT_EQ(smoke.size(), 0U);
    EXPECT_EQ(rig.world().random.next(), untouched.next());
}

} // namespace
