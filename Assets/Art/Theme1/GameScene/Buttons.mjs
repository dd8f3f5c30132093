// The footer's confirm button, and the mark of a word whose meaning can be asked.
import { confirmKeyImage, signKeyImage } from '../../common/keys.mjs';
import { slate, turquoise, white } from '../../common/palette.mjs';
import { at, centred, circle, face } from '../../common/svg.mjs';
import { lettering } from '../../common/symbols.mjs';

export default {
    'confirmButtonOff.png': signKeyImage(74, 44, slate, 'check'),
    'confirmButtonOn.png': confirmKeyImage(74, 44),
    'questionButton.png': centred(
        15,
        15,
        circle(0, 0, 7, { fill: face(turquoise) }),
        at(0, 0.6, lettering('؟', 12, white, turquoise.lip)),
    ),
};
