// The main menu and its header.
import { backdropImage, halo, skyline, twinkles } from '../common/backdrops.mjs';
import { wellImage } from '../common/frames.mjs';
import { framedKeyImage, key, seal } from '../common/keys.mjs';
import { owl } from '../common/owl.mjs';
import { amber, gold, lapis, turquoise, white } from '../common/palette.mjs';
import { at, beads, centred, circle, face, faded, glow, line, path, rect, times, turned } from '../common/svg.mjs';
import { icon, lettering, people, sparkle } from '../common/symbols.mjs';

const playEmblem = [
    times(8, (index) => turned(index * 45, at(0, -53, sparkle(3.6, gold.top)))),
    circle(0, 0, 44, { fill: glow(faded(turquoise.lip, 0.55), faded(turquoise.lip, 0.3)) }),
    circle(0, 0, 44, beads(faded(white, 0.7), 1.6, 4.93)),
    at(0, -2, lettering('بازی', 40, white, turquoise.lip)),
];

/** A telephone inside an arrow that turns back. */
const restoreEmblem = [
    path('M-13 -6.5A14.5 14.5 0 1 1 -13.5 5.5M-14.5 -13L-13.5 -6L-6.8 -7.5', line(white, 2.6)),
    rect(-4.5, -7.5, 9.5, 15, { rx: 2.2, ...line(gold.top, 1.6), fill: lapis.lip }),
    circle(0.25, 4.6, 1, { fill: gold.top }),
];

export default {
    'background.png': backdropImage(halo(460), twinkles(), skyline(540)),
    'gameRequestButton.png': centred(172, 172, seal(86, turquoise, playEmblem)),
    'list.png': framedKeyImage(64, icon('scroll', 38)),
    'profile.png': framedKeyImage(64, owl(42)),
    'friendButton.png': framedKeyImage(64, at(0, 0, people(face(turquoise), face(amber)), 1.55)),

    'levelFrameC.png': centred(46, 46, seal(23, lapis)),
    'levelFrameR.png': wellImage(77, 22, 8),
    'rankFrame.png': wellImage(76, 20, 7),
    'restore.png': centred(50, 50, key(46, 46, lapis, restoreEmblem)),
};
