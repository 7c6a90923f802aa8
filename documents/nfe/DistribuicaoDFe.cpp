#include "documents/nfe/DistribuicaoDFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

using VozuDFeConversao::TSchemaDFe;

bool EhEvento(TSchemaDFe ASchema) {
  return ASchema == TSchemaDFe::schresEvento || ASchema == TSchemaDFe::schprocEventoNFe;
}

}  // namespace

TDistribuicaoDFe::TDistribuicaoDFe(TVozuNFe* AOwner) : TNFeWebService(AOwner) { Clear(); }

void TDistribuicaoDFe::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snDistribuicao;
  Layout = TLayOut::LayDistDFeInt;
  ArqEnv = "con-dist-dfe";
  ArqResp = "dist-dfe";
  BodyElement = "nfeDistDFeInteresse";
  HeaderElement.clear();
  fRetDistDFeInt = std::make_unique<TRetDistDFeInt>(Componente(), "NFe");
  fListaArqs = std::make_unique<vero::rtl::TStringList>();
}

void TDistribuicaoDFe::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = vknConversaoNFe::VersaoDFToDbl(ConfiguracoesNFe().Geral().VersaoDF());
  const std::string modelo = vknConversaoNFe::ModeloDFToPrefixo(ExtrairModeloChaveAcesso(chNFe));
  NFe().LerSecaoServicos(modelo, "AN", Homologacao(), "NFeDistribuicaoDFe", versao, URL, Servico, SoapAction);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TDistribuicaoDFe::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "NFeDistribuicaoDFe";
  SoapAction = Servico + "/nfeDistDFeInteresse";
}

void TDistribuicaoDFe::DefinirDadosMsg() {
  TDistDFeInt pedido(VersaoServico, "xmlns=\"" + NFe().ObterNameSpaceURI() + "\"", "nfeDadosMsg", "consChNFe", "chNFe",
                     true);
  pedido.tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
  pedido.cUFAutor = cUFAutor;
  pedido.CNPJCPF = CNPJCPF;
  pedido.ultNSU = vero::rtl::Trim(ultNSU);
  pedido.NSU = vero::rtl::Trim(NSU);
  pedido.chDFe = vero::rtl::Trim(chNFe);
  pedido.GerarXML(DadosMsg);
}

std::string TDistribuicaoDFe::GerarPathDistribuicao(TdocZipCollectionItem& AItem) {
  TArquivosConfNFe& arq = ConfiguracoesNFe().Arquivos();
  vero::rtl::TDateTime data = vero::rtl::Now();
  if (arq.EmissaoPathNFe()) {
    data = AItem.resDFe.dhEmi;
    if (data == 0) data = AItem.resEvento.dhEvento;
    if (data == 0) data = AItem.procEvento.dhEvento;
  }
  switch (AItem.schema) {
    case TSchemaDFe::schresNFe:
    case TSchemaDFe::schprocNFe:
      return arq.GetPathDownload(AItem.resDFe.xNome, AItem.resDFe.CNPJCPF, AItem.resDFe.IE, data);
    case TSchemaDFe::schresEvento:
      return arq.TArquivosConf::GetPathEvento(AItem.resEvento.tpEvento, AItem.resDFe.xNome, AItem.resEvento.CNPJCPF,
                                              AItem.resDFe.IE, data);
    case TSchemaDFe::schprocEventoNFe:
      return arq.TArquivosConf::GetPathEvento(AItem.procEvento.tpEvento, AItem.resDFe.xNome,
                                              AItem.procEvento.CNPJCPF, AItem.resDFe.IE, data);
    default:
      return {};
  }
}

bool TDistribuicaoDFe::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  fRetDistDFeInt->XmlRetorno = RetWS;
  fRetDistDFeInt->LerXml();

  TArquivosConfNFe& arq = ConfiguracoesNFe().Arquivos();
  for (int i = 0; i < fRetDistDFeInt->docZip.Count(); ++i) {
    TdocZipCollectionItem& item = fRetDistDFeInt->docZip.Items(i);
    NomeArq.clear();
    if (item.XML.empty()) continue;
    switch (item.schema) {
      case TSchemaDFe::schresNFe:
        NomeArq = IdParaNomeArquivo(item.resDFe.chDFe, 44) + "-resNFe.xml";
        break;
      case TSchemaDFe::schresEvento:
        NomeArq = vero::foundation::OnlyAlphaNum(vknConversao::TpEventoToStr(item.resEvento.tpEvento) +
                                                 ExtrairChaveAcesso(item.resEvento.chDFe) +
                                                 vero::foundation::IntToStrZero(item.resEvento.nSeqEvento, 2)) +
                  "-resEventoNFe.xml";
        break;
      case TSchemaDFe::schprocNFe:
        NomeArq = IdParaNomeArquivo(item.resDFe.chDFe, 44) + "-nfe.xml";
        break;
      case TSchemaDFe::schprocEventoNFe:
        NomeArq = IdParaNomeArquivo(ExtrairChaveAcesso(item.procEvento.Id), 52) + "-procEventoNFe.xml";
        break;
      default:
        break;
    }
    const std::string pasta = GerarPathDistribuicao(item);
    // Joined with the platform's delimiter; each entry keeps its own name,
    // so saving never depends on the list's positions.
    const std::string completo = vero::rtl::IncludeTrailingPathDelimiter(pasta) + NomeArq;
    if (!NomeArq.empty()) fListaArqs->Add(completo);
    item.NomeArq = NomeArq.empty() ? std::string() : completo;
    if (arq.Salvar() && !NomeArq.empty() && (!EhEvento(item.schema) || arq.SalvarEvento()))
      NFe().GravarArquivo(NomeArq, item.XML, pasta, true);
  }
  Msg = fRetDistDFeInt->xMotivo;
  return fRetDistDFeInt->cStat == 137 || fRetDistDFeInt->cStat == 138;
}

std::string TDistribuicaoDFe::GerarMsgLog() {
  const TRetDistDFeInt& r = *fRetDistDFeInt;
  return "Versão Layout: " + r.versao + " \r\nAmbiente: " + VozuDFeConversao::TipoAmbienteToStr(r.tpAmb) +
         " \r\nVersão Aplicativo: " + r.verAplic + " \r\nStatus Código: " + std::to_string(r.cStat) +
         " \r\nStatus Descrição: " + r.xMotivo +
         " \r\nResposta: " + (r.dhResp == 0 ? std::string() : vero::foundation::FormatDateTimeBr(r.dhResp)) +
         " \r\nÚltimo NSU: " + r.ultNSU + " \r\nMáximo NSU: " + r.maxNSU + " \r\n";
}

std::string TDistribuicaoDFe::GerarMsgErro(const std::exception&) {
  return "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::nfe
