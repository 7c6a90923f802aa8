// The document families whose INI text the reference describes: each runs
// the family's own reader on a text and its XML writer on what was read.

#include <memory>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeIniReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/nfe/NFeIniReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "monitor/tests/referencia/gerador/IniDocumentos.h"

namespace vero::monitor::referencia {
namespace {

// The writer only tells which elements the rows fill: a document the probe
// leaves incomplete may fail there, after the reading.
template <typename W, typename D>
void Escrever(D& documento) {
  try {
    W w(documento);
    w.GerarXml();
  } catch (const std::exception&) {
  }
}

}  // namespace

const std::vector<TFamiliaIni>& FamiliasIni() {
  static const std::vector<TFamiliaIni> familias = {
      {"nfe", "NF-e and NFC-e", "`TNFeIniReader` and `TNFeIniWriter` (`documents/nfe`)",
       "`NFE.CriarNFe`, `NFE.CriarEnviarNFe`, `NFE.AdicionarNFe`; `NFE.GerarIniNFe` and `NFE.LerNFe` write it",
       [](const std::string& ini) {
         auto nfe = std::make_unique<vero::documents::nfe::TNFe>();
         vero::documents::nfe::TNFeIniReader leitor(nfe.get());
         leitor.Ambiente = 2;
         leitor.tpEmis = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::nfe::TNFeXmlWriter>(*nfe);
       },
       ""},
      {"cte", "CT-e, CT-e OS and GTV-e", "`TCTeIniReader` and `TCTeIniWriter` (`documents/cte`)",
       "`CTE.CriarCTe`, `CTE.CriarEnviarCTe`, `CTE.AdicionarCTe`; `CTE.GerarIniCTe` and `CTE.LerCTe` write it",
       [](const std::string& ini) {
         auto cte = std::make_unique<vero::documents::cte::TCTe>();
         vero::documents::cte::TCTeIniReader leitor(cte.get());
         leitor.VersaoDF = vero::documents::vkteConversaoCTe::TVersaoCTe::ve400;
         leitor.Ambiente = vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
         leitor.FormaEmissaoCodigo = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::cte::TCTeXmlWriter>(*cte);
       },
       ""},
      {"mdfe", "MDF-e", "`TMDFeIniReader` and `TMDFeIniWriter` (`documents/mdfe`)",
       "`MDFE.CriarMDFe`, `MDFE.CriarEnviarMDFe`, `MDFE.AdicionarMDFe`",
       [](const std::string& ini) {
         auto mdfe = std::make_unique<vero::documents::mdfe::TMDFe>();
         vero::documents::mdfe::TMDFeIniReader(mdfe.get()).LerIni(ini);
         Escrever<vero::documents::mdfe::TMDFeXmlWriter>(*mdfe);
       },
       ""},
      {"bpe", "BP-e", "`TBPeIniReader` and `TBPeIniWriter` (`documents/bpe`)",
       "`BPE.CriarBPe`, `BPE.CriarEnviarBPe`; `BPE.GerarIniBPe` writes it",
       [](const std::string& ini) {
         auto bpe = std::make_unique<vero::documents::bpe::TBPe>();
         vero::documents::bpe::TBPeIniReader leitor(bpe.get());
         leitor.Ambiente = 2;
         leitor.tpEmis = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::bpe::TBPeXmlWriter>(*bpe);
       },
       ""},
  };
  return familias;
}

}  // namespace vero::monitor::referencia
