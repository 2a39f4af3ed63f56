// The filters and small drawings that all land pictures share. Symbols are centred on 0, 0.
#pragma once

namespace land {

// Holds the SVG definitions that Painting copies into each picture and refers to by id, so
// renaming an id means changing the painting code or the climates too. Symbols are lit from the
// upper right, and the shadow filters shift a dark copy to the lower left to match. In the foam
// filter, opacity is 4 times the noise minus 1.5: nothing shows below 0.375, and above 0.625 the
// surf is solid. The grain filter multiplies colours by 0.89 plus 0.22 times the noise, which is 1
// at the middle value of 0.5, so overall brightness holds.
inline constexpr const char* shared_definitions = R"svg(<defs>
<filter id="haze"><feGaussianBlur stdDeviation="8"/></filter>
<filter id="blend"><feGaussianBlur stdDeviation="2.5"/></filter>
<filter id="soften"><feGaussianBlur stdDeviation=".7"/></filter>
<filter id="foam" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".07" numOctaves="3"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  4 0 0 0 -1.5"/>
  <feComposite in2="SourceGraphic" operator="in"/>
  <feGaussianBlur stdDeviation=".5"/>
</filter>
<filter id="grain" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".3" numOctaves="2"/>
  <feColorMatrix values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 1"/>
  <feComposite in2="SourceGraphic" operator="arithmetic" k1=".22" k3=".89"/>
  <feComposite in2="SourceGraphic" operator="in"/>
</filter>
<filter id="low-shadow">
  <feColorMatrix values="0 0 0 0 0  0 0 0 0 .003  0 0 0 0 .01  0 0 0 .55 0"/>
  <feOffset dx="-2" dy="2"/><feGaussianBlur stdDeviation="0.8"/><feComposite in="SourceGraphic"/>
</filter>
<filter id="tall-shadow">
  <feColorMatrix values="0 0 0 0 0  0 0 0 0 .003  0 0 0 0 .01  0 0 0 .55 0"/>
  <feOffset dx="-3" dy="3"/><feGaussianBlur stdDeviation="1"/><feComposite in="SourceGraphic"/>
</filter>
<pattern id="slabs" width="25" height="23" patternUnits="userSpaceOnUse">
  <path d="M0 0h25v23H0z" fill="#7C8186"/><path d="M0 .5h24.5V23" fill="none" stroke="#646A72"/>
</pattern>
<radialGradient id="leaves" cx=".68" cy=".3" r=".75"><stop stop-color="#7DBB48"/><stop offset="1" stop-color="#17502A"/></radialGradient>
<radialGradient id="dry-leaves" cx=".68" cy=".3" r=".75"><stop stop-color="#8A964C"/><stop offset="1" stop-color="#33452A"/></radialGradient>
<radialGradient id="dome" cx=".68" cy=".3" r=".8"><stop stop-color="#FFF6E8"/><stop offset="1" stop-color="#707C92"/></radialGradient>
<radialGradient id="glow"><stop stop-color="#FFD27A" stop-opacity=".5"/><stop offset="1" stop-color="#FF9A3C" stop-opacity="0"/></radialGradient>

<path id="frond" d="M0 0Q3-3.5 8 1Q3.5-.3 0 1z"/>
<g id="fronds"><use href="#frond"/><use href="#frond" transform="rotate(120)"/><use href="#frond" transform="rotate(240)"/></g>
<g id="palm">
  <use href="#fronds" fill="#256B2C"/><use href="#fronds" fill="#4C9A34" transform="rotate(42)"/>
  <use href="#fronds" fill="#8CC84C" transform="rotate(80) scale(.85)"/>
</g>
<g id="crown"><circle cx="-2" cy="1.5" r="3.6"/><circle cx="2.4" cy="2" r="3"/><circle cx=".6" cy="-1.8" r="3.8"/></g>
<use id="broadleaf" href="#crown" fill="url(#leaves)"/>
<use id="scrub" href="#crown" fill="url(#dry-leaves)" transform="scale(.65)"/>
<path id="boughs" d="M0-6 1.4-3.2 4.2-4.2 3.2-1.4 6 0 3.2 1.4 4.2 4.2 1.4 3.2 0 6-1.4 3.2-4.2 4.2-3.2 1.4-6 0-3.2-1.4-4.2-4.2-1.4-3.2z"/>
<g id="pine"><use href="#boughs" fill="#24462E"/><use href="#boughs" fill="#54804A" transform="translate(.8 -.8) scale(.6)"/></g>
<g id="snowy-pine"><use href="#boughs" fill="#24484A"/><use href="#boughs" fill="#C4DCE0" transform="translate(.8 -.8) scale(.45)"/></g>
<g id="rock">
  <path d="M-4-1-1-4 3-3 4.5 1 1 4-3 3z" fill="#55545A"/><path d="M-1-4 3-3 4.5 1 1 1.5-2-1z" fill="#9C968E"/>
</g>
<g id="floe"><path d="M-5-1-2-4 4-3 5 2 0 4-4 3z" fill="#8CC4DC"/><path d="M-4-1-2-4 4-3 5 1 0 3z" fill="#EEF7FC"/></g>
<g id="lamp"><circle r="11" fill="url(#glow)"/><circle r="1.2" fill="#FFF4D0"/></g>

<g id="cottage"><path d="M-7-5H7V5H-7z" fill="#96452E"/><path d="M-7-5H7V5L3 0H-3z" fill="#DC7C4C"/></g>
<g id="shed">
  <path d="M-10-6h20V6h-20z" fill="#4E6070"/><path d="M-10-6h20v6h-20z" fill="#93A4B0"/>
  <path d="M-6-6V6M-2-6V6M2-6V6M6-6V6" stroke="#24303C" stroke-opacity=".35" stroke-width=".7"/>
</g>
<g id="bunker">
  <path d="M-4-8h8l4 4v8L4 8h-8l-4-4v-8z" fill="#525C68"/><path d="M-4-8h8l4 4v8z" fill="#97A2AC"/>
  <circle r="5" fill="#77838E"/><path d="M-3 6.5h6" stroke="#10161E" stroke-width="1.5"/>
</g>
<g id="radome"><path d="M-8-8H8V8H-8z" fill="#56626E"/><circle r="6.5" fill="url(#dome)"/></g>
<g id="silo"><circle r="5" fill="url(#dome)" stroke="#3C3C48" stroke-width=".6"/><circle r="1.2" fill="#6C6870"/></g>
<g id="silos"><use href="#silo" x="-5" y="-5"/><use href="#silo" x="5.5" y="-4"/><use href="#silo" y="5"/></g>
<g id="works">
  <path d="M-10-9h20V9h-20z" fill="#5C4440"/><path d="M-6-9V9M1-9V9M8-9V9" stroke="#B07C5C" stroke-width="3.5"/>
  <circle cx="-6" cy="5" r="2.4" fill="#18141A" stroke="#D8C8B8" stroke-width="1.2"/>
</g>
<g id="containers" stroke-width="4">
  <path d="M-10-7h11M-1 2h11" stroke="#B4503C"/><path d="M-10-2.5h11M-1 6.5h11" stroke="#3C74A0"/>
  <path d="M2-2.5h8M-10 6.5h8" stroke="#D0A040"/>
</g>
<g id="tower">
  <path d="M-10-9h20v19h-20z" fill="#20243A"/><path d="M-6-10h16V5H-6z" fill="#4A5068" stroke="#6C6C84" stroke-width=".8"/>
  <path d="M-2-6h6v5h-6z" fill="#383C54"/>
  <path d="M-8-7V7.5H9" fill="none" stroke="#B8985C" stroke-width="1.6" stroke-dasharray="1.5 1.5"/>
</g>
<g id="court">
  <path d="M-7-7H7V7H-7z" fill="#283C30" stroke="#2C2C40" stroke-width="6"/>
  <path d="M-10-8.5H8.5V10M-5.5-4V5.5H4" fill="none" stroke="#4C485C" stroke-width="3"/>
</g>
<g id="offices">
  <path d="M-10-8h20V1H1v9h-11z" fill="#3C4660" stroke="#5C647C" stroke-width=".8"/>
  <path d="M-7-5h4v4h-4zM2-5h5v3H2z" fill="#2C3248"/>
  <path d="M-9 10.5H1M3 2h7" stroke="#B8985C" stroke-width="1.4" stroke-dasharray="1.5 1.5"/>
</g>
</defs>
)svg";

} // namespace land
