// The bars above and below the board.
import { barImage, edging, headerImage, wellImage } from '../shared/frames.mjs';
import { gold, ivory } from '../shared/palette.mjs';
import { centred, face, image, line, path } from '../shared/svg.mjs';
import { coin, icon } from '../shared/symbols.mjs';

/** The special hint's bubble. Its tail points to the owl in the header. */
const bubble = 'M32 1.5H135q15 0 15 15V87q0 15 -15 15H32q-15 0 -15 -15V34L2 14L17 18q0 -16.5 15 -16.5Z';

export default {
    'header.png': headerImage(90),
    'footer.png': barImage(78, edging(0)),
    'labelFrame.png': wellImage(76, 23),
    'rankFrame.png': wellImage(136, 72, 10),
    'gameSceneTimer.png': centred(25, 28, icon('alarm-clock', 27)),
    'gameSceneCoin.png': centred(24, 25, coin(24)),
    'dialog.png': image(152, 105, path(bubble, { ...line(gold.bottom, 2), fill: face(ivory) })),
};
