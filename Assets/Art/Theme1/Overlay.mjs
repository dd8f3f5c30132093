// The alert, and the name, mobile-number, invitation and daily-task overlays.
import { archImage, darkRow, ribbonImage, rowImage, rule, screen, tallArchImage } from '../shared/frames.mjs';
import { key, keyImage } from '../shared/keys.mjs';
import { cream, gold, green, red, turquoise } from '../shared/palette.mjs';
import { at, beads, centred, circle, face, faded, group, line, mirrored, path } from '../shared/svg.mjs';
import { sign } from '../shared/symbols.mjs';

/** These are shown both square and at 73 by 68, so they are drawn between the two. */
const answer = (tone, emblem) => centred(70, 67, key(69, 56, tone, emblem));

/** A carpet's medallion, faint enough to read over. Being no circle, it bears stretching. */
const lobes = 'M0 -62C8 -48 30 -52 36 -36C58 -38 62 -20 70 -14Q80 -4 96 0Q80 4 70 14C62 20 58 38 36 36C30 52 8 48 0 62';
const medallion = group(
    { opacity: 0.07 },
    [1, 0.78, 0.3].map((scale) => at(0, 0, mirrored(0, path(lobes, line(cream, 1.4 / scale))), scale)),
    at(0, 0, mirrored(0, path(lobes, beads(cream, 4, 11))), 0.55),
);

export default {
    // The mobile-number overlay lifts this by a tenth of the screen, which the apex must allow for.
    'alertBackground.png': archImage(
        { apex: 0.125, shoulder: 0.265, foot: 0.755 },
        at(screen.width / 2, 0.205 * screen.height, rule(70)),
        at(screen.width / 2, 0.47 * screen.height, medallion),
    ),
    'confirmButton.png': answer(green, sign('check', 30, green)),
    'Cancel.png': answer(red, sign('cross', 28, red)),
    'firstButton.png': answer(green),
    'secondButton.png': answer(red),
    'button.png': keyImage(112, 43, turquoise),
    'Tick.png': centred(30, 30, circle(0, 0, 12, { fill: face(green) }), sign('check', 13, green)),

    'inviteCodeBackground.png': tallArchImage(),
    'title.png': ribbonImage('دعوت از دوستان', red),

    'taskBackground.png': archImage({ apex: 0.06, shoulder: 0.2, foot: 0.925 }),
    'taskTitle.png': ribbonImage('ماموریت‌های روزانه', red),
    'taskRowBackground.png': rowImage(204, 72, 10, darkRow, faded(gold.bottom, 0.55)),
};
