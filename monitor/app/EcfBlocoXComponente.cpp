#include "monitor/app/EcfBlocoXComponente.h"

#include "documents/blocox/BlocoXRequisicoes.h"
#include "documents/blocox/BlocoXWebServices.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/core/ssl/VozuDFeSSL.h"

namespace vero::monitor {

using vero::documents::blocox::TTipoRequisicaoBlocoX;
using vero::documents::blocox::TWebServiceBlocoX;
using vero::monitor::ecf::TBlocoXRequisicao;
using vero::monitor::ecf::TBlocoXResultado;

namespace {

// Both lists follow the commands' numbering; named one by one so a
// reordering of either cannot pair the wrong request and service.
TTipoRequisicaoBlocoX TipoDoComponente(TBlocoXRequisicao ATipo) {
  using C = TTipoRequisicaoBlocoX;
  using M = TBlocoXRequisicao;
  switch (ATipo) {
    case M::ConsultarProcessamentoArquivo: return C::ConsultarProcessamentoArquivo;
    case M::ReprocessarArquivo: return C::ReprocessarArquivo;
    case M::CancelarArquivo: return C::CancelarArquivo;
    case M::ConsultarHistoricoArquivo: return C::ConsultarHistoricoArquivo;
    case M::DownloadArquivo: return C::DownloadArquivo;
    case M::ListarArquivos: return C::ListarArquivos;
    case M::ConsultarPendenciasContribuinte: return C::ConsultarPendenciasContribuinte;
    case M::ConsultarPendenciasDesenvolvedorPafEcf: return C::ConsultarPendenciasDesenvolvedorPafEcf;
  }
  return C::ConsultarProcessamentoArquivo;
}

TBlocoXResultado Rodar(TWebServiceBlocoX& AOperacao) {
  TBlocoXResultado r;
  r.Sucesso = AOperacao.Executar();
  r.Resposta = AOperacao.RetWS;
  r.Mensagem = AOperacao.Msg;
  return r;
}

}  // namespace

std::string TEcfBlocoXComponente::AssinarXML(const std::string& XML, const std::string& DocElemento,
                                             const std::string& InfElemento) {
  return fBlocoX.SSL().Assinar(XML, DocElemento, InfElemento, "", "", "");
}

std::string TEcfBlocoXComponente::GerarRequisicao(TBlocoXRequisicao Tipo, const std::string& Valor,
                                                  const std::string& Motivo, bool RemoverDeclaracao) {
  vero::documents::blocox::TRivaVivudE_Requisicao& req = fBlocoX.Requisicao(TipoDoComponente(Tipo));
  req.DefinirValores(Valor, Motivo);
  req.SetRemoverDeclaracao(RemoverDeclaracao);
  req.GerarXML(true);
  return req.XMLAssinado();
}

TBlocoXResultado TEcfBlocoXComponente::Transmitir(const std::string& XML) {
  auto& op = fBlocoX.WebServices().TransmitirArquivo();
  op.SetXML(XML);
  return Rodar(op);
}

TBlocoXResultado TEcfBlocoXComponente::Executar(TBlocoXRequisicao Tipo, const std::string& XML, bool UsarCDATA) {
  TWebServiceBlocoX& op = Operacao(Tipo);
  op.UsarCData = UsarCDATA;
  op.SetXML(XML);
  return Rodar(op);
}

TWebServiceBlocoX& TEcfBlocoXComponente::Operacao(TBlocoXRequisicao Tipo) {
  auto& ws = fBlocoX.WebServices();
  using M = TBlocoXRequisicao;
  switch (Tipo) {
    case M::ConsultarProcessamentoArquivo: return ws.ConsultarProcessamentoArquivo();
    case M::ReprocessarArquivo: return ws.ReprocessarArquivo();
    case M::CancelarArquivo: return ws.CancelarArquivo();
    case M::ConsultarHistoricoArquivo: return ws.ConsultarHistoricoArquivo();
    case M::DownloadArquivo: return ws.DownloadArquivo();
    case M::ListarArquivos: return ws.ListarArquivos();
    case M::ConsultarPendenciasContribuinte: return ws.ConsultarPendenciasContribuinte();
    case M::ConsultarPendenciasDesenvolvedorPafEcf: return ws.ConsultarPendenciasDesenvolvedorPafEcf();
  }
  return ws.ConsultarProcessamentoArquivo();
}

}  // namespace vero::monitor
