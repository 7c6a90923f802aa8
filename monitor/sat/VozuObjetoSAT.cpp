#include "monitor/sat/VozuObjetoSAT.h"

#include "monitor/sat/MetodosSAT.h"

namespace vero::monitor::sat {

namespace {

// The family's commands built so far, in the order of its list; those that
// create, send, cancel, load or print a CF-e join with the CF-e model.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", CriarMetodo<TMetodoAtivar>},
    {"inicializar", CriarMetodo<TMetodoInicializar>},
    {"desinicializar", CriarMetodo<TMetodoDesinicializar>},
    {"associarassinatura", CriarMetodo<TMetodoAssociarAssinatura>},
    {"bloquear", CriarMetodo<TMetodoBloquear>},
    {"desbloquear", CriarMetodo<TMetodoDesbloquear>},
    {"trocarcodigoativacao", CriarMetodo<TMetodoTrocarCodigoAtivacao>},
    {"consultarsat", CriarMetodo<TMetodoConsultarSat>},
    {"consultarstatusoperacional", CriarMetodo<TMetodoConsultarStatusOperacional>},
    {"atualizasoftware", CriarMetodo<TMetodoAtualizaSoftware>},
    {"atualizarsoftwaresat", CriarMetodo<TMetodoAtualizaSoftware>},
    {"comunicarcertificado", CriarMetodo<TMetodoComunicarCertificado>},
    {"comunicarcertificadoicpbrasil", CriarMetodo<TMetodoComunicarCertificado>},
    {"extrairlogs", CriarMetodo<TMetodoExtrairLog>},
    {"setnumerosessao", CriarMetodo<TMetodoSetNumeroSessao>},
    {"gerarassinaturasat", CriarMetodo<TMetodoGerarAssinaturaSAT>},
    {"consultarmodelosat", CriarMetodo<TMetodoConsultarModeloSAT>},
    {"consultarultimasessaofiscal", CriarMetodo<TMetodoConsultarUltimaSessaoFiscal>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "restaurar", "ocultar", "encerrarmonitor", "ativo",
    "datahora",   "data",         "hora",   "exit",           "bye",       "fim",     "sair",
};

}  // namespace

TVozuObjetoSAT::TVozuObjetoSAT(TMonitorConfig* config, vero::documents::sat::TVozuSAT& sat)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fSAT(&sat) {}

}  // namespace vero::monitor::sat
