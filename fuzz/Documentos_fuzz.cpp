// The readers behind the commands that take a document as a file or text
// (an NF-e or an event list as INI, an NF-e or a CF-e as XML, a CF-e as
// INI) on any text: a reader may refuse the text with an error, never
// crash, hang or take memory without bound. The first byte picks the
// reader, so one corpus covers them all.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/sat/vknCFe.h"

namespace {

enum class TLeitor : uint8_t { NFeIni, NFeXml, EventosIni, CFeIni, CFeXml, Quantos };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static vero::documents::nfe::TVozuNFe nfe;
  const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (static_cast<TLeitor>(data[0] % static_cast<uint8_t>(TLeitor::Quantos))) {
      case TLeitor::NFeIni:
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromIni(texto);
        break;
      case TLeitor::NFeXml:
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromString(texto);
        break;
      case TLeitor::EventosIni: {
        vero::documents::nfe::TEventoNFe lote;
        lote.LerFromIni(texto);
        break;
      }
      case TLeitor::CFeIni: {
        vero::documents::sat::TCFe cfe;
        cfe.LoadFromIni(texto);
        break;
      }
      case TLeitor::CFeXml: {
        vero::documents::sat::TCFe cfe;
        cfe.SetAsXMLString(texto);
        break;
      }
      case TLeitor::Quantos:
        break;
    }
  } catch (const std::exception&) {
    // A refusal is an answer "ERRO: ", not a fault.
  }
  nfe.NotasFiscais().Clear();
  return 0;
}
