"""Just enough of SDL2 and SDL2_image, through ctypes, to draw sprites with the rasteriser that the game uses."""

import ctypes
import ctypes.util
from ctypes import POINTER, byref, c_char_p, c_int, c_uint32, c_void_p

_ARGB8888 = 0x16362004


class _Surface(ctypes.Structure):
    _fields_ = [("flags", c_uint32), ("format", c_void_p), ("w", c_int), ("h", c_int)]


class _Rect(ctypes.Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("w", c_int), ("h", c_int)]


def _function(library, name, result, *arguments):
    function = getattr(library, name)
    function.restype, function.argtypes = result, arguments
    return function


_sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0"))
_image = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0"))
_Handle = POINTER(_Surface)
_error = _function(_sdl, "SDL_GetError", c_char_p)
_open = _function(_sdl, "SDL_RWFromFile", c_void_p, c_char_p, c_char_p)
_close = _function(_sdl, "SDL_RWclose", c_int, c_void_p)
_create = _function(_sdl, "SDL_CreateRGBSurfaceWithFormat", _Handle, c_uint32, c_int, c_int, c_int, c_uint32)
_free = _function(_sdl, "SDL_FreeSurface", None, _Handle)
_fill = _function(_sdl, "SDL_FillRect", c_int, _Handle, c_void_p, c_uint32)
_blit = _function(_sdl, "SDL_UpperBlit", c_int, _Handle, c_void_p, _Handle, POINTER(_Rect))
_tint = _function(_sdl, "SDL_SetSurfaceColorMod", c_int, _Handle, *[ctypes.c_uint8] * 3)
_fade = _function(_sdl, "SDL_SetSurfaceAlphaMod", c_int, _Handle, ctypes.c_uint8)
_load = _function(_image, "IMG_LoadSizedSVG_RW", _Handle, c_void_p, c_int, c_int)
_save = _function(_image, "IMG_SavePNG", c_int, _Handle, c_char_p)


def _checked(result):
    if not result:
        raise OSError(_error().decode())
    return result


class Picture:
    def __init__(self, surface):
        self._surface = surface
        self.width, self.height = surface.contents.w, surface.contents.h

    def __del__(self, free=_free):
        free(self._surface)

    @classmethod
    def blank(cls, width, height, colour):
        picture = cls(_checked(_create(0, width, height, 32, _ARGB8888)))
        _fill(picture._surface, None, 0xFF000000 | colour)
        return picture

    @classmethod
    def from_svg(cls, file, width):
        """The file rasterised `width` pixels wide, its height in proportion."""
        stream = _checked(_open(bytes(file), b"rb"))
        surface = _load(stream, width, 0)
        _close(stream)
        return cls(_checked(surface))

    def draw(self, other, x, y, tint=0xFFFFFF, opacity=1):
        """Blends another picture onto this one, centred on (x, y)."""
        _tint(other._surface, *tint.to_bytes(3, "big"))
        _fade(other._surface, round(255 * opacity))
        corner = _Rect(round(x - other.width / 2), round(y - other.height / 2))
        _checked(_blit(other._surface, None, self._surface, byref(corner)) == 0)

    def save(self, file):
        _checked(_save(self._surface, bytes(file)) == 0)
