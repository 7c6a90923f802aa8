#pragma once
// How the RFD component writes its files: never in place. The new content
// goes to a temporary file beside the old one, is flushed and renamed over
// it, so that after a crash either the old file or the new one is there,
// whole.

#include <string>
#include <string_view>
#include <vector>

namespace vero::fiscal_printer {

void GravarArquivoRFD(const std::string& AArquivo, std::string_view AConteudo);
// The old content followed by ATexto, written as above.
void AcrescentarArquivoRFD(const std::string& AArquivo, std::string_view ATexto);
// The lines of a text, CR LF or LF, without their breaks.
std::vector<std::string> LinhasDoTexto(std::string_view ATexto);

}  // namespace vero::fiscal_printer
