// The bars above and below the board.
import { barImage, edging, headerImage, wellImage } from '../common/frames.mjs';
import { gold, ivory } from '../common/palette.mjs';
import { centred, face, image, line, path } from '../common/svg.mjs';
import { coin, icon } from '../common/symbols.mjs';

/** The special hint's bubble. Its tail points to the owl; it stays below the clock and beside the ranks. */
const bubble = 'M32 13H123q15 0 15 15V88.5q0 15 -15 15H32q-15 0 -15 -15V42L2 20L17 27q0 -14 15 -14Z';

export default {
    'header.png': headerImage(90),
    'footer.png': barImage(78, edging(0)),
    'labelFrame.png': wellImage(76, 23),
    'rankFrame.png': wellImage(136, 72, 10),
    'gameSceneTimer.png': centred(25, 28, icon('alarm-clock', 27)),
    'gameSceneCoin.png': centred(24, 25, coin(24)),
    'dialog.png': image(152, 105, path(bubble, { ...line(gold.bottom, 2), fill: face(ivory) })),
};
