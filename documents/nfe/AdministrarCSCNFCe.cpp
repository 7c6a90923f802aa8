#include "documents/nfe/AdministrarCSCNFCe.h"

namespace vero::documents::nfe {

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVozuNFe* AOwner) : TNFeWebService(AOwner) { Clear(); }

void TAdministrarCSCNFCe::Clear() {
  TNFeWebService::Clear();
  Status = TStatusNFe::snAdmCSC;
  Layout = TLayOut::LayAdministrarCSCNFCe;
  ArqEnv = "ped-csc";
  ArqResp = "csc";
  fRetAdmCSCNFCe = std::make_unique<TRetAdmCSCNFCe>();
}

void TAdministrarCSCNFCe::InicializarServico() {
  TNFeWebService::InicializarServico();
  // This service sends the SOAP header on every layout.
  HeaderElement = "nfeCabecMsg";
}

void TAdministrarCSCNFCe::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + "CscNFCe";
  SoapAction = Servico + "/admCscNFCe";
}

void TAdministrarCSCNFCe::DefinirDadosMsg() {
  TAdmCSCNFCe pedido;
  pedido.tpAmb = ConfiguracoesNFe().WebServices().Ambiente();
  pedido.raizCNPJ = raizCNPJ;
  pedido.indOp = indOp;
  pedido.idCsc = idCsc;
  pedido.codigoCsc = codigoCsc;
  pedido.versao = VersaoServico;
  pedido.GerarXML(DadosMsg);
}

bool TAdministrarCSCNFCe::TratarResposta() {
  RetWS = ConteudoResposta(ElementosResposta());
  VerificarSemResposta();
  fRetAdmCSCNFCe->XmlRetorno = RetWS;
  fRetAdmCSCNFCe->LerXml();
  Msg = fRetAdmCSCNFCe->xMotivo;
  const int32_t c = fRetAdmCSCNFCe->cStat;
  return c >= 150 && c <= 153;
}

std::string TAdministrarCSCNFCe::GerarMsgLog() {
  const TRetAdmCSCNFCe& r = *fRetAdmCSCNFCe;
  return "Versão Layout: " + r.versao + " \r\nAmbiente: " + VozuDFeConversao::TipoAmbienteToStr(r.tpAmb) +
         " \r\nStatus Código: " + std::to_string(r.cStat) + " \r\nStatus Descrição: " + r.xMotivo + " \r\n";
}

std::string TAdministrarCSCNFCe::GerarMsgErro(const std::exception&) {
  return "WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::nfe
