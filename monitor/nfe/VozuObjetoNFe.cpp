#include "monitor/nfe/VozuObjetoNFe.h"

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "monitor/nfe/MetodosConfigNFe.h"
#include "monitor/nfe/MetodosConsultaNFe.h"
#include "monitor/nfe/MetodosDistribuicaoNFe.h"
#include "monitor/nfe/MetodosDocumentoNFe.h"
#include "monitor/nfe/NFeRespostas.h"

namespace vero::monitor::nfe {

namespace {

// The family's commands built so far, in the order of the family's list;
// the generic names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarnfe", CriarMetodo<TMetodoValidarNFe>},
    {"assinarnfe", CriarMetodo<TMetodoAssinarNFe>},
    {"enviarnfe", CriarMetodo<TMetodoEnviarNFe>},
    {"recibonfe", CriarMetodo<TMetodoReciboNFe>},
    {"inutilizarnfe", CriarMetodo<TMetodoInutilizarNFe>},
    {"consultacadastro", CriarMetodo<TMetodoConsultaCadastro>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"setmodelodf", CriarMetodo<TMetodoSetModeloDF>},
    {"settoken", CriarMetodo<TMetodoSetToken>},
    {"setcsc", CriarMetodo<TMetodoSetToken>},
    {"setidtoken", CriarMetodo<TMetodoSetIdToken>},
    {"setidcsc", CriarMetodo<TMetodoSetIdToken>},
    {"getpathnfe", CriarMetodo<TMetodoGetPathNFe>},
    {"getpathcce", CriarMetodo<TMetodoGetPathCCe>},
    {"getpathcan", CriarMetodo<TMetodoGetPathCan>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"getpathinu", CriarMetodo<TMetodoGetPathInu>},
    {"distribuicaodfeporchavenfe", CriarMetodo<TMetodoDistribuicaoDFePorChaveNFe>},
    {"distribuicaodfepornsu", CriarMetodo<TMetodoDistribuicaoDFePorNSU>},
    {"distribuicaodfeporultnsu", CriarMetodo<TMetodoDistribuicaoDFePorUltNSU>},
    {"validarnferegranegocios", CriarMetodo<TMetodoValidarRegrasNegocios>},
    {"distribuicaodfe", CriarMetodo<TMetodoDistribuicaoDFe>},
    {"datavencimentocertificado", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"setresptecnico", CriarMetodo<TMetodoSetRespTecnico>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
    "settimezone",
};

}  // namespace

TVozuObjetoNFe::TVozuObjetoNFe(TMonitorConfig* config, vero::documents::nfe::TVozuNFe& nfe)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fNFe(&nfe) {}

void TVozuObjetoNFe::EnviarLote(const std::string& lote, bool sincrono) {
  auto& ws = fNFe->WebServices();
  ws.Enviar().SetLote(lote);
  ws.Enviar().Sincrono = sincrono;
  if (fNFe->NotasFiscais().Count() > 0) DoValidarIntegrador(fNFe->NotasFiscais().Items(0).NFe().infNFe.Id);
  ws.Enviar().Executar();
  const std::string recibo = ws.Enviar().Recibo();
  if (!recibo.empty()) {
    ws.Retorno().SetRecibo(recibo);
    ws.Retorno().Executar();
  }
  RespostaEnvioRetorno();
}

void TVozuObjetoNFe::RespostaEnvioRetorno() {
  TEnvioRetornoResposta r(GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  r.Processar(*fNFe);
  Cmd()->SetResposta(Cmd()->Resposta() + "\r\n" + r.GerarTexto());
}

}  // namespace vero::monitor::nfe
