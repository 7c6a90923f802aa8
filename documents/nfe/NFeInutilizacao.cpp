#include "documents/nfe/NFeInutilizacao.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/nfe/InutNFe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

TNFeInutilizacao::TNFeInutilizacao(TVozuNFe* AOwner) : TNFeWebService(AOwner) { Clear(); }

void TNFeInutilizacao::SetxJust(const std::string& AValue) {
  const std::string texto = vero::rtl::Trim(AValue);
  if (texto.empty()) {
    GerarErro("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
    return;
  }
  if (vero::foundation::LengthNativeString(texto) < 15) {
    GerarErro(
        "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres");
    return;
  }
  fxJust = texto;
}

void TNFeInutilizacao::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snInutilizacao;
  Layout = TLayOut::LayNfeInutilizacao;
  ArqEnv = "ped-inu";
  ArqResp = "inu";
  verAplic.clear();
  xMotivo.clear();
  versao.clear();
  nProt.clear();
  ProcInutNFe.clear();
  Id.clear();
  cStat = 0;
  dhRecbto = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  }
}

void TNFeInutilizacao::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  bool ok = false;
  const TvknModeloDF modelo = vknConversaoNFe::StrToModeloDF(ok, std::to_string(mod));
  if (!ok) throw EVozuNFeException(CreateTexto, "Modelo Inválido: " + std::to_string(mod));
  double versao = vknConversaoNFe::VersaoDFToDbl(ConfiguracoesNFe().Geral().VersaoDF());
  NFe().LerSecaoServicos(vknConversaoNFe::ModeloDFToPrefixo(modelo), ConfiguracoesNFe().WebServices().UF(),
                         Homologacao(), "NfeInutilizacao", versao, URL, Servico, SoapAction);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TNFeInutilizacao::DefinirServicoEAction() {
  const TGeralConfNFe& geral = ConfiguracoesNFe().Geral();
  const std::string prefixo = ObterUrlWsdl();
  if (geral.VersaoDF() >= TvknVersaoDF::ve400) {
    if (Servico.empty()) Servico = prefixo + "NFeInutilizacao4";
    if (SoapAction.empty()) SoapAction = Servico + "/nfeInutilizacaoNF";
  } else if (ConfiguracoesNFe().WebServices().UFCodigo() == 29 && mod == 55 && geral.VersaoDF() == TvknVersaoDF::ve310 &&
             geral.FormaEmissao() == VozuDFeConversao::TVozuTipoEmissao::teNormal) {
    if (Servico.empty()) Servico = prefixo + "NfeInutilizacao";
    SoapAction = Servico + "/NfeInutilizacao";
  } else {
    Servico = prefixo + "NfeInutilizacao2";
    SoapAction = Servico;
  }
}

void TNFeInutilizacao::ConfigurarIntegrador() {
  TNFeWebService::ConfigurarIntegrador();
  TVozuIntegrador* integrador = NFe().Integrador();
  if (integrador == nullptr) return;
  integrador->Parametros().SetValues("versaoDados",
                                     vknConversaoNFe::VersaoDFToStr(ConfiguracoesNFe().Geral().VersaoDF()));
  integrador->SetNomeMetodo("NfeInutilizacao2Soap12", Homologacao());
}

void TNFeInutilizacao::DefinirDadosMsg() {
  TinutNFe pedido;
  pedido.tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
  pedido.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
  pedido.ano = ano;
  pedido.CNPJ = CNPJ;
  pedido.mod = mod;
  pedido.serie = serie;
  pedido.nNFIni = nNFIni;
  pedido.nNFFin = nNFFin;
  pedido.xJust = fxJust;
  pedido.Versao = VersaoServico;
  AssinarXML(vero::foundation::ConverteXMLtoUTF8(pedido.GerarXML()), "inutNFe", "infInut",
             "Falha ao assinar Inutilização Nota Fiscal Eletrônica ");
  Id = pedido.ID;
}

std::string TNFeInutilizacao::GerarPrefixoArquivo() { return vero::rtl::Trim(ExtrairChaveAcesso(Id)); }

std::string TNFeInutilizacao::GerarPathInu() {
  bool ok = false;
  const std::string modelo = vknConversaoNFe::ModeloDFToPrefixo(vknConversaoNFe::StrToModeloDF(ok, std::to_string(mod)));
  TArquivosConfNFe& arq = ConfiguracoesNFe().Arquivos();
  return arq.GetPathInu(arq.SepararPorCNPJ() ? CNPJ : std::string(), "", modelo);
}

bool TNFeInutilizacao::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  TRetInutNFe retorno;
  retorno.XmlRetorno = RetWS;
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  dhRecbto = retorno.dhRecbto;
  nProt = retorno.nProt;
  Msg = xMotivo;

  // A range voided before (563) still gets its processed document.
  if (cStat == 102 || cStat == 563) {
    ProcInutNFe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"" + VersaoServico + "\" xmlns=\"" +
                  NFe().ObterNameSpaceURI() + "\">" + vero::foundation::RemoverDeclaracaoXML(DadosMsg) + RetWS +
                  "</ProcInutNFe>";
    const std::string pasta = GerarPathInu();
    const std::string nome = GerarPrefixoArquivo() + "-procInutNFe.xml";
    NomeArquivo = vero::rtl::IncludeTrailingPathDelimiter(pasta) + nome;
    if (ConfiguracoesNFe().Arquivos().Salvar()) NFe().GravarArquivo(nome, ProcInutNFe, pasta, true);
  }
  return cStat == 102;
}

std::string TNFeInutilizacao::GerarMsgLog() {
  return "Versão Layout: " + versao + " \r\nAmbiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         " \r\nVersão Aplicativo: " + verAplic + " \r\nStatus Código: " + std::to_string(cStat) +
         " \r\nStatus Descrição: " + xMotivo + " \r\nUF: " + vero::foundation::CodigoUFparaUF(cUF) +
         " \r\nRecebimento: " + (dhRecbto == 0 ? std::string() : vero::foundation::FormatDateTimeBr(dhRecbto)) +
         " \r\n";
}

}  // namespace vero::documents::nfe
