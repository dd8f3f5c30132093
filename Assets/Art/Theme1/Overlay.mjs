// The alert, and the name, mobile-number, invitation and daily-task overlays.
import { archImage, darkRow, medallion, ribbonImage, rowImage, rule, screen, tallArchImage } from '../common/frames.mjs';
import { key } from '../common/keys.mjs';
import { cream, gold, green, red, turquoise } from '../common/palette.mjs';
import { at, centred, circle, face, faded } from '../common/svg.mjs';
import { sign } from '../common/symbols.mjs';

/** These are shown both square and at 73 by 68, so they are drawn between the two. */
const answer = (tone, emblem) => centred(70, 67, key(69, 56, tone, emblem));

export default {
    // The mobile-number overlay lifts this by a tenth of the screen, which the apex must allow for.
    'alertBackground.png': archImage(
        { apex: 0.125, shoulder: 0.265, foot: 0.755 },
        at(screen.width / 2, 0.205 * screen.height, rule(70)),
        at(screen.width / 2, 0.52 * screen.height, medallion(cream, 0.09), 0.42),
    ),
    'confirmButton.png': answer(green, sign('check', 30, green)),
    'Cancel.png': answer(red, sign('cross', 28, red)),
    'firstButton.png': answer(green),
    'secondButton.png': answer(red),
    // Its labels are set high, and a task's row has it close above its edge.
    'button.png': centred(112, 43, at(0, -1.5, key(111, 39, turquoise))),
    'Tick.png': centred(30, 30, circle(0, 0, 12, { fill: face(green) }), sign('check', 13, green)),

    'inviteCodeBackground.png': tallArchImage(),
    'title.png': ribbonImage('دعوت از دوستان', red),

    'taskBackground.png': archImage({ apex: 0.06, shoulder: 0.2, foot: 0.925 }),
    'taskTitle.png': ribbonImage('ماموریت‌های روزانه', red),
    'taskRowBackground.png': rowImage(204, 72, 10, darkRow, faded(gold.bottom, 0.55)),
};
