#include "documents/nfse/providers/RespostasAPIPropria.h"

#include <exception>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::nfse {

void LerRetornoXml(TNFSeWebserviceResponse& r, const std::function<void(TVozuXmlNode*)>& ALer, TRaizRetorno ARaiz) {
  if (r.XmlRetorno().empty()) {
    TVozuNFSeXProvider::AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(r.XmlRetorno());
    TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr && ARaiz == TRaizRetorno::Exigida) throw vero::rtl::Exception("Arquivo xml vazio.");
    ALer(raiz);
  } catch (const std::exception& e) {
    TVozuNFSeXProvider::AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

std::unique_ptr<vero::foundation::TVozuJSONObject> RetornoJson(TNFSeWebserviceResponse& r) {
  if (r.XmlRetorno().empty()) {
    TVozuNFSeXProvider::AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  return vero::foundation::TVozuJSONObject::Parse(r.XmlRetorno());
}

TVozuXmlNode* LerCompNfseConsultada(TVozuXmlNode* AComp, TNFSeConsultaNFSeporRpsResponse& r, TFormatoCampo ADataHora,
                                    TFormatoCampo ADataEmissao, TConfirmacaoCanc AConfirmacao) {
  using leitura::DataHora;
  using leitura::Filho;
  using leitura::Texto;
  if (TVozuXmlNode* canc = Filho(AComp, "NfseCancelamento")) {
    TVozuXmlNode* conf = Filho(canc, "Confirmacao");
    if (conf == nullptr) conf = Filho(canc, "ConfirmacaoCancelamento");
    if (conf == nullptr && AConfirmacao == TConfirmacaoCanc::Exigida) return nullptr;
    r.DataCanc = DataHora(conf, "DataHora", ADataHora);
    r.DescSituacao = r.DataCanc > 0 ? "Nota Cancelada" : "";
  }
  TVozuXmlNode* nfse = Filho(AComp, "Nfse");
  if (nfse == nullptr) {
    TVozuNFSeXProvider::AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return nullptr;
  }
  TVozuXmlNode* inf = Filho(nfse, "InfNfse");
  if (inf == nullptr) return nullptr;
  r.NumeroNota = Texto(inf, "Numero");
  r.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  r.Data = DataHora(inf, "DataEmissao", ADataEmissao);
  return inf;
}

void LerEventoCancelamentoJson(TVozuNFSeProviderPadraoNacional& p, vero::foundation::TVozuJSONObject& o,
                               TNFSeEnviarEventoResponse& r) {
  p.ProcessarMensagemErrosJson(o, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
  r.Data = o.GetAsISODateTime("dataHoraProcessamento");
  if (r.Sucesso) {
    r.SucessoCanc = true;
    r.DescSituacao = "Nota Cancelada";
  }
}

}  // namespace vero::documents::nfse
