#include "documents/bpe/BPeConversores.h"

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeIniWriter.h"
#include "documents/bpe/BPeXmlReader.h"

namespace vero::documents::bpe {

void TBPeConversores::LerXml(TBPe& ABPe, const std::string& AXML) {
  TBPeXmlReader leitor(ABPe);
  leitor.SetArquivo(AXML);
  leitor.LerXml();
}

void TBPeConversores::LerIni(TBPe& ABPe, const std::string& AIniOuArquivo, TVersaoBPe AVersaoDF, int AAmbiente,
                             int AtpEmis) {
  TBPeIniReader leitor(&ABPe);
  leitor.VersaoDF = AVersaoDF;
  leitor.Ambiente = AAmbiente;
  leitor.tpEmis = AtpEmis;
  leitor.LerIni(AIniOuArquivo);
}

// The writer only reads the ticket.
std::string TBPeConversores::GravarIni(const TBPe& ABPe) {
  TBPeIniWriter escritor(const_cast<TBPe*>(&ABPe));
  return escritor.GravarIni();
}

}  // namespace vero::documents::bpe
