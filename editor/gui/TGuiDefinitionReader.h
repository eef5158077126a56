#pragma once
// Reads a GUI definition file into plain values, checking every count and size against the
// bytes that remain. Nothing is attached and nothing is built while reading; the caller replaces
// its definition only with a definition read to the end.
//
// File layout (integers little-endian; a string is its Windows-1250 bytes and a NUL; a flag is
// one byte 0 or 1; a text list is one string holding every line followed by CR LF; a bitmap is
// a BMP file image):
//   file     = Enabled:flag [ Customizable:flag Categories:textlist
//              groupcount:u32 (low 16 bits used) group* commandcount:u16 command*
//              toolbarcount:u8 toolbar* ]            (the rest only when Enabled is 1)
//   group    = name:string EventId:i32
//   command  = classname:string name:string code:i32 Category:i32 EventId:i32 groupname:string
//              glyphflag:flag [glyph:bitmap] extension
//   extension = (tool) ToolKind:u8 Down:flag ToolArgument:string
//             | (options) n:u32 texts:textlist ShowText:flag picture:bitmap{n}
//             | (list) n:u32 item{n}
//             | (any other class) nothing
//   toolbar  = Name:string Visible:flag MainMenu:flag EmbedLeft:flag EmbedRight:flag
//              itemcount:u8 item*
//   item     = code:i32 (ignored) commandname:string caption:string BeginGroup:flag
//              CustomGlyph:flag HasGlyph:flag [glyph:bitmap]
//
// Items name their command; names resolve, first match, once every command is read, so a list
// may name a later command. An item naming no command is dropped. A command naming no group has
// none. Any other fault throws EGuiDefinitionError naming the field and its offset.

#include "editor/gui/TGuiDefinition.h"

#include <QByteArrayView>

namespace kredix {

// Reads a whole file's bytes; throws EGuiDefinitionError.
TGuiDefinition ReadGuiDefinition(QByteArrayView bytes);

} // namespace kredix
