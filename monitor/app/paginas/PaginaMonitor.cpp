// The monitor page: channels, log, behaviour (section "VeroRevaruz").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Monitor page: channels, log, behaviour, each under its heading.
    {"rbTCP", RadioButton, "Monitor", "Canal", "TCP/IP"},
    {"rbTXT", RadioButton, "Monitor", "Canal", "TXT (arquivos)"},
    {"gbTCP", GroupBox, "Monitor", {}, "Canal TCP/IP"},
    {"edPortaTCP", Edit, "Monitor", {}, "Porta TCP"},
    {"edTimeOutTCP", Edit, "Monitor", {}, "Tempo limite (ms)", {}, {},
     "Quanto o programa espera pelo resto de um comando que chega pela conexão TCP, em milissegundos"},
    {"chbTCPANSI", CheckBox, "Monitor", {}, "Converter as respostas TCP para ANSI", {}, {},
     "As respostas enviadas pela conexão TCP são convertidas de UTF-8 para ANSI"},
    {"gbTXT", GroupBox, "Monitor", {}, "Canal TXT"},
    {"cbMonitorarPasta", CheckBox, "Monitor", {}, "Monitorar a pasta (um arquivo por comando)", {}, {},
     "Cada arquivo que chega à pasta de entrada é um comando; as respostas vão para a pasta de saída, que deve ser outra"},
    {"edEntTXT", Edit, "Monitor", {}, "Arquivo de entrada"},
    {"edSaiTXT", Edit, "Monitor", {}, "Arquivo de resposta"},
    {"chbArqEntANSI", CheckBox, "Monitor", {}, "Arquivo de entrada em ANSI", {}, {},
     "O arquivo de comandos é lido como texto ANSI, não UTF-8"},
    {"chbArqSaiANSI", CheckBox, "Monitor", {}, "Gravar o arquivo de resposta em ANSI", {}, {},
     "O arquivo de respostas é gravado como texto ANSI, não UTF-8"},
    {"sedIntervalo", SpinEdit, "Monitor", {}, "Intervalo de leitura (ms)", {}, {},
     "De quanto em quanto tempo o arquivo de entrada é procurado, em milissegundos"},
    {"gbLogMonitor", GroupBox, "Monitor", {}, "Log"},
    {"edLogArq", Edit, "Monitor", {}, "Arquivo de log"},
    {"sbLog", Button, "Monitor", {}, "...", {}, "edLogArq", "Escolher: Arquivo de log"},
    {"cbLog", CheckBox, "Monitor", {}, "Gravar log de comandos"},
    {"sedLogLinhas", SpinEdit, "Monitor", {}, "Máximo de linhas do log (0: sem limite)", {}, {},
     "Ao iniciar, o log é reduzido às suas últimas linhas; 0 não reduz"},
    {"gbOpcoesMonitor", GroupBox, "Monitor", {}, "Opções"},
    {"cbComandos", CheckBox, "Monitor", {}, "Permitir Comandos Remotos"},
    {"cbUmaInstancia", CheckBox, "Monitor", {}, "Permitir apenas uma instância do programa"},
    {"cbAbas", CheckBox, "Monitor", {}, "Mostrar as abas das páginas", {}, {},
     "Mostra as abas das páginas, além do menu"},
    {"cbMostrarNaBarraDeTarefas", CheckBox, "Monitor", {}, "Mostrar na barra de tarefas quando minimizado", {}, {},
     "Minimizado, o programa fica na barra de tarefas e não só junto ao relógio"},
    {"cbRetirarAcentosNaResposta", CheckBox, "Monitor", {}, "Retirar acentos das respostas", {}, {},
     "As respostas saem sem acentos"},
    {"chkMostraLogNaTela", CheckBox, "Monitor", {}, "Mostrar o log em Respostas Enviadas", {}, {},
     "O log aparece em Respostas Enviadas enquanto a janela está aberta (com o log de comandos gravado)"},
    {"cbTipoResposta", ComboBox, "Monitor", {}, "Formato das respostas"},
    {"gbSenha", GroupBox, "Monitor", {}, "Senha de configuração"},
    {"cbSenha", CheckBox, "Monitor", {}, "Proteger a configuração com senha", {}, {},
     "A senha é pedida para entrar nas configurações"},
    {"edSenha", Edit, "Monitor", {}, "Senha"},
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
