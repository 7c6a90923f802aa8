// The monitor page: channels, log, behaviour (section "VeroRevaruz").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Monitor page: channels, log, behaviour.
    {"rbTCP", RadioButton, "Monitor", "Canal"},
    {"rbTXT", RadioButton, "Monitor", "Canal"},
    {"gbTCP", GroupBox, "Monitor"},
    {"gbTXT", GroupBox, "Monitor"},
    {"cbMonitorarPasta", CheckBox, "Monitor"},
    {"edPortaTCP", Edit, "Monitor"},
    {"edTimeOutTCP", Edit, "Monitor"},
    {"chbTCPANSI", CheckBox, "Monitor"},
    {"edEntTXT", Edit, "Monitor"},
    {"edSaiTXT", Edit, "Monitor"},
    {"chbArqEntANSI", CheckBox, "Monitor"},
    {"chbArqSaiANSI", CheckBox, "Monitor"},
    {"sedIntervalo", SpinEdit, "Monitor"},
    {"edLogArq", Edit, "Monitor"},
    {"sbLog", Button, "Monitor", {}, "..."},
    {"cbLog", CheckBox, "Monitor"},
    {"sedLogLinhas", SpinEdit, "Monitor"},
    {"cbComandos", CheckBox, "Monitor"},
    {"cbUmaInstancia", CheckBox, "Monitor"},
    {"cbAbas", CheckBox, "Monitor"},
    {"cbMostrarNaBarraDeTarefas", CheckBox, "Monitor"},
    {"cbRetirarAcentosNaResposta", CheckBox, "Monitor"},
    {"chkMostraLogNaTela", CheckBox, "Monitor"},
    {"cbTipoResposta", ComboBox, "Monitor"},
    {"gbSenha", GroupBox, "Monitor"},
    {"cbSenha", CheckBox, "Monitor"},
    {"edSenha", Edit, "Monitor"},
};

constexpr TMapaChave kMapa[] = {
    // Monitor page.
    {"VeroRevaruz", "Modo_TCP", "rbTCP", Marcado},
    {"VeroRevaruz", "Modo_TXT", "rbTXT", Marcado},
    {"VeroRevaruz", "MonitorarPasta", "cbMonitorarPasta", Marcado, true},
    {"VeroRevaruz", "TCP_Porta", "edPortaTCP", TextoInteiro},
    {"VeroRevaruz", "TCP_TimeOut", "edTimeOutTCP", TextoInteiro},
    {"VeroRevaruz", "Converte_TCP_Ansi", "chbTCPANSI", Marcado},
    {"VeroRevaruz", "TXT_Entrada", "edEntTXT", Texto},
    {"VeroRevaruz", "TXT_Saida", "edSaiTXT", Texto},
    {"VeroRevaruz", "Converte_TXT_Entrada_Ansi", "chbArqEntANSI", Marcado},
    {"VeroRevaruz", "Converte_TXT_Saida_Ansi", "chbArqSaiANSI", Marcado},
    {"VeroRevaruz", "Intervalo", "sedIntervalo", Valor},
    {"VeroRevaruz", "Arquivo_Log", "edLogArq", Texto},
    {"VeroRevaruz", "Gravar_Log", "cbLog", Marcado},
    {"VeroRevaruz", "Linhas_Log", "sedLogLinhas", Valor},
    {"VeroRevaruz", "Comandos_Remotos", "cbComandos", Marcado},
    {"VeroRevaruz", "Uma_Instancia", "cbUmaInstancia", Marcado},
    {"VeroRevaruz", "MostraAbas", "cbAbas", Marcado},
    {"VeroRevaruz", "MostrarNaBarraDeTarefas", "cbMostrarNaBarraDeTarefas", Marcado},
    {"VeroRevaruz", "RetirarAcentosNaResposta", "cbRetirarAcentosNaResposta", Marcado},
    {"VeroRevaruz", "MostraLogEmRespostasEnviadas", "chkMostraLogNaTela", Marcado},
    {"VeroRevaruz", "TipoResposta", "cbTipoResposta", Item},
};

}  // namespace

TPaginaTabela PaginaMonitor() { return {kControles, kMapa}; }

}  // namespace vero::monitor
