// The profile, and the avatar wherever it is shown.
import { backdropImage, halo, skyline } from '../common/backdrops.mjs';
import { darkRow, ribbonImage, rowImage, rule, wellImage } from '../common/frames.mjs';
import { framedKeyImage, key, keyImage, seal } from '../common/keys.mjs';
import { owl } from '../common/owl.mjs';
import { amber, gold, lapis, red, turquoise, white } from '../common/palette.mjs';
import { at, centred, faded, turned } from '../common/svg.mjs';
import { icon, iconImage, lettering, sign, sparkle, star } from '../common/symbols.mjs';

/** A word on little tiles, read from the right. */
function tiles(word, side, tone) {
    const tile = (letter) => key(side - 0.8, side + 2, tone, lettering(letter, side * 0.62, white, tone.lip));
    return [...word].map((letter, index) => at(((word.length - 1) / 2 - index) * side, 0, tile(letter)));
}

export default {
    'background.png': backdropImage(halo(430, lapis.top), skyline(655)),
    'title.png': ribbonImage('پروفایل', red),
    'avatarFrame.png': framedKeyImage(108, star(43, { fill: faded(white, 0.2) }), turquoise),
    'avatar_01.png': centred(104, 104, owl(104)),
    'ShareButton.png': centred(85, 50, key(82, 47, turquoise, sign('share', 23, turquoise))),

    'BackFrame.png': wellImage(164, 36, 12),
    'RankIcon.png': iconImage('trophy', 26),
    'LevelIcon.png': centred(26, 26, seal(13, lapis, sparkle(6, white))),
    'MoodIcon.png': keyImage(26, 26, turquoise, icon('smiling-face-with-smiling-eyes', 18)),

    'VerticalItemBack.png': rowImage(132, 96, 12, darkRow, faded(gold.bottom, 0.55)),
    'divider.png': centred(240, 150, rule(240), turned(90, rule(150)), seal(11, turquoise)),
    'TotalGames.png': iconImage('bullseye', 36, 30.75),
    'TotalWords.png': iconImage('books', 27.2, 28),
    'LongestWord.png': centred(58, 23, tiles('کلمه', 14.5, amber)),
    'FavoriteWord.png': iconImage('red-heart', 27.2, 28),
};
