#include "documents/nfse/providers/Intertec/IntertecProvider.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoIntertec{
    .Escritor = "TNFSeW_Intertec",
    .Leitor = "TNFSeR_Intertec",
};

void TVozuNFSeProviderIntertec::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  TVozuNFSeProviderIntertecBase::ProcessarMensagemErros(ARaiz, AResposta, ALista, AMensagem);
  if (ARaiz == nullptr) return;
  TVozuXmlNode* no = leitura::Filho(ARaiz, "notaFiscal");
  if (no == nullptr) no = ARaiz;
  const std::string status = vero::foundation::OnlyNumber(leitura::Texto(no, "statusEmissao"));
  if (vero::rtl::StrToIntDef(status, 0) != 401) return;
  const TVozuXmlNode* mensagens = leitura::Filho(no, "messages");
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = "401";
  e.Descricao = mensagens == nullptr ? std::string() : vero::rtl::Trim(mensagens->Content());
}

}  // namespace vero::documents::nfse
