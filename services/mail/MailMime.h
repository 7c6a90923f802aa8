#pragma once
// Writing a built message as MIME text: header fields with RFC 2047
// encoded words, nested multiparts with their boundaries, base64 bodies,
// and the media type of a file name from Debian's media-types table.

#include <string>
#include <string_view>

#include "services/mail/VozuMail.h"

namespace vero::services {

// "=?charset?B?…?=" words when the text has bytes outside printable ASCII;
// the text as it is otherwise.
std::string CodificarPalavra(std::string_view texto, TMimeChar charset, TMimeChar origem);
// An address-list entry with its display name encoded: "Nome" <a@b> or a@b.
std::string CodificarEntrada(std::string_view entrada, TMimeChar charset, TMimeChar origem);
// Base64 in lines of 76 characters, each ended by CR LF.
std::string Base64EmLinhas(std::string_view dados);
// Text converted between two charsets; unchanged when they are the same or
// the conversion is not available.
std::string ConverterCharset(std::string_view texto, TMimeChar origem, TMimeChar destino);
// "type/subtype" for the file name's extension; application/octet-stream
// when the table lacks it.
std::string TipoMidiaDoArquivo(std::string_view nomeArquivo);

// The whole message: header fields, then the part tree.
std::string CodificarMensagem(const TMailHeader& header, const TMailMimePart& raiz);

}  // namespace vero::services
