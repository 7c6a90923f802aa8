// The readers behind the commands that take a document as a file or text
// (an NF-e or an event list as INI, an NF-e or a CF-e as XML, a CF-e as
// INI, an NFS-e or RPS of a provider layout as XML or INI) on any text: a
// reader may refuse the text with an error, never crash, hang or take
// memory without bound. The first byte picks the reader (for the NFS-e, the
// second byte the layout), so one corpus covers them all.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/sat/vknCFe.h"

namespace {

enum class TLeitor : uint8_t { NFeIni, NFeXml, EventosIni, CFeIni, CFeXml, NFSeXml, NFSeIni, Quantos };

namespace nfse = vero::documents::nfse;

// The provider layouts' readers, by their makers.
std::unique_ptr<nfse::TNFSeRClass> LeitorNFSe(uint8_t qual, nfse::IVozuNFSeXProvider& p) {
  switch (qual % 9) {
    case 0: return nfse::CriarLeitorABRASFv1(p, "TNFSeR_Thema");
    case 1: return nfse::CriarLeitorABRASFv2(p, "TNFSeR_Fisco203");
    case 2: return nfse::CriarLeitorABRASFv2(p, "TNFSeR_Futurize202");
    case 3: return nfse::CriarLeitorABRASFv2(p, "TNFSeR_fintelISS202");
    case 4: return nfse::CriarLeitorABRASFv2(p, "TNFSeR_EloTech203");
    case 5: return nfse::CriarLeitorABRASFv2(p, "TNFSeR_Giss204");
    case 6: return nfse::CriarLeitorProprio(p, "TNFSeR_Centi202");
    case 7: return nfse::CriarLeitorProprio(p, "TNFSeR_RLZ");
    default: return nfse::CriarLeitorProprio(p, "TNFSeR_Tinus203");
  }
}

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
      case TLeitor::NFSeXml:
      case TLeitor::NFSeIni: {
        if (texto.empty()) break;
        static nfse::TVozuNFSeX componente;
        static auto provedor = nfse::TVozuNFSeXProvider::Criar<nfse::TVozuNFSeXProvider>(&componente);
        nfse::TNFSe nota;
        auto leitor = LeitorNFSe(static_cast<uint8_t>(texto[0]), *provedor);
        leitor->NFSe = &nota;
        leitor->SetArquivo(texto.substr(1));
        if (static_cast<TLeitor>(data[0] % static_cast<uint8_t>(TLeitor::Quantos)) == TLeitor::NFSeXml)
          leitor->LerXml();
        else
          leitor->LerIni();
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
