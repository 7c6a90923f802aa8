#include "monitor/nfe/MetodosEventoNFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/nfe/NFeEventoRespostas.h"
#include "monitor/nfe/VozuCarregarNFe.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;

namespace {

// The batch as it stands, sent; then CR LF and the batch record.
void EnviarLoteDeEventos(TVozuObjetoNFe& dono, TVozuCmd& cmd, int64_t lote) {
  auto& nfe = dono.NFe();
  auto& eventos = nfe.EventoNFe().Evento;
  if (eventos.Count() > 0) dono.DoValidarIntegrador(eventos.Items(0)->InfEvento.chNFe);
  nfe.EnviarEvento(lote);
  TEventoResposta r(dono.GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  r.Processar(nfe);
  cmd.SetResposta("\r\n" + r.GerarTexto());
}

}  // namespace

void TMetodoCancelarNFe::Execute() {
  const std::string chave = Param(0), justificativa = Param(1), autor = Param(2);
  const int lote = ParamInt(3, 1);
  auto& consulta = NFe().WebServices().Consulta();
  consulta.Clear();
  NFe().NotasFiscais().Clear();
  if (!vero::documents::ValidarChaveAcesso(chave)) throw Exception("Chave " + chave + " inválida.");
  consulta.SetchNFe(chave);
  consulta.Executar();
  const std::string protocolo = consulta.protNFe->nProt;
  if (protocolo.empty())
    throw Exception("Não foi possível consultar o número de Protocolo para a Chave: " + chave);

  auto& lista = NFe().EventoNFe().Evento;
  lista.Clear();
  auto& ev = lista.New()->InfEvento;
  if (vero::rtl::Trim(autor).empty()) {
    // CPF issuers (series 910 to 969) carry "000" and the CPF in the key.
    ev.CNPJ = vero::documents::ExtrairCNPJCPFChaveAcesso(consulta.chNFe());
  } else {
    if (!vero::documents::CNPJouCPFValido(autor)) throw Exception("CNPJ/CPF " + autor + " inválido.");
    ev.CNPJ = autor;
  }
  ev.cOrgao = vero::rtl::StrToIntDef(consulta.chNFe().substr(0, 2), 0);
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = vero::documents::nfe::TVozuTipoEvento::teCancelamento;
  ev.chNFe = consulta.chNFe();
  ev.detEvento.nProt = protocolo;
  ev.detEvento.xJust = justificativa;
  Dono().DoValidarIntegrador(chave);
  NFe().EnviarEvento(lote);
  TCancelamentoResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(NFe());
  ResponderRegistro(r.Msg, r);
}

void TMetodoEnviarEvento::Execute() {
  auto& lote = NFe().EventoNFe();
  lote.Evento.Clear();
  lote.LerFromIni(Param(0), SoCartaDeCorrecao());
  EnviarLoteDeEventos(Dono(), Cmd(), lote.idLote);
}

void TMetodoXMLEnviarEvento::Execute() {
  auto& lote = NFe().EventoNFe();
  lote.Evento.Clear();
  TVozuCarregarNFeEvento carregar(NFe(), Param(0));
  EnviarLoteDeEventos(Dono(), Cmd(), lote.idLote);
}

}  // namespace vero::monitor::nfe
