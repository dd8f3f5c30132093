// The colours of Persian tilework at night.

export const night = { light: '#39426b', ground: '#2b324e', shade: '#202336', deep: '#191d2c', black: '#10131f' };
export const cream = '#fef8bc';
export const white = '#ffffff';

const tone = (top, bottom, lip) => ({ top, bottom, lip });

/** The colours of a raised key: its face runs from `top` to `bottom`, over a darker `lip`. */
export const slate = tone('#56629a', '#414b7c', '#272d4d');
export const amber = tone('#ffb13d', '#ee8410', '#9a4e00');
export const turquoise = tone('#35d6c4', '#12a596', '#086a62');
export const red = tone('#f0606a', '#c92f3d', '#7c1620');
export const green = tone('#5fd672', '#25a244', '#13642a');
export const gold = tone('#ffe08a', '#f5b400', '#a86400');
export const lapis = tone('#4f7be8', '#2c4db5', '#182c70');
export const ivory = tone('#fffdf0', '#f7e9c0', '#b8965a');
export const indigo = tone(night.light, night.ground, night.black);

/** The opponents' tiles are pale and bear dark letters, so that they differ from the player's without colour vision. */
export const opponents = [
    tone('#d6e7ff', '#9dc3fa', '#5480c0'),
    tone('#ffd6e0', '#f9a6bc', '#bd5f7b'),
    tone('#e9f8c4', '#bfe27e', '#789c38'),
    tone('#ebdfff', '#c7abf7', '#8664c2'),
    tone('#fdf2d5', '#ecd197', '#ab8a48'),
];
