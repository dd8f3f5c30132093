// The mentor's speech bubble, the pointer and the word counter.
import { gold, green, ivory, night, white } from '../common/palette.mjs';
import { at, centred, circle, faded, glow, image, line, path, turned } from '../common/svg.mjs';
import { icon, sign, star } from '../common/symbols.mjs';

/** A nine-slice frame with corners of 40. The tail stays within its corner, in the lowest 7 units. */
const bubble = 'M18 1.5H135q16.5 0 16.5 16.5V86q0 16.5 -16.5 16.5H26Q14 109 1.5 108.5Q7 103 7 94V13q0 -11.5 11 -11.5Z';

export default {
    'dialog.png': image(153, 110, path(bubble, { ...line(gold.bottom, 2), fill: ivory.top })),
    'wordMark.png': centred(50, 50, star(23, { ...line(gold.top, 1.5), fill: night.ground })),
    'wordTick.png': centred(34, 34, sign('check', 19, green)),
    // The pointer holds the image's top left corner on its target, so that is where the fingertip goes.
    'finger.png': image(50, 42, at(21, 20, turned(-42, icon('backhand-index-pointing-up-light', 46)))),
    'touch.png': centred(
        50,
        52,
        circle(0, 0, 24, { fill: glow(faded(white, 0.7), faded(gold.top, 0.3), faded(gold.top, 0)) }),
        circle(0, 0, 15, line(white, 2)),
        circle(0, 0, 22, line(faded(gold.top, 0.8), 1.2)),
    ),
};
