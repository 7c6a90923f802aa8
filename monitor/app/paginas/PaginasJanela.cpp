// The status view around the pages, the buttons and page controls of the
// window and the configuration-error marks.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Status view, buttons and page controls of the window.
    {"mCmd", Memo, "Janela"},
    {"mResp", Memo, "Janela"},
    {"pTopRespostas", Panel, "Janela"},
    {"StatusBar1", StatusBar, "Janela"},
    {"pConfig", Panel, "Janela"},
    {"PanelScroll", Panel, "Janela"},
    {"bConfig", Button, "Janela"},
    {"bCancelar", Button, "Janela"},
    {"btMinimizar", Button, "Janela"},
    {"VozuGIF1", Image, "Janela"},
    {"pgBoleto", PageControl, "Janela"},
    {"pgCadastro", PageControl, "Janela"},
    {"pgConfig", PageControl, "Janela"},
    {"pgConRFD", PageControl, "Janela"},
    {"pgDFe", PageControl, "Janela"},
    {"pgImpressaoDFe", PageControl, "Janela"},
    {"pgTestes", PageControl, "Janela"},
    {"pgSAT", PageControl, "Janela"},
    {"pgECFParams", PageControl, "Janela"},
    {"pgSwHouse", PageControl, "Janela"},
    {"pgTipoWebService", PageControl, "Janela"},
    {"pgEmailDFe", PageControl, "Janela"},
    {"pgBaaS", PageControl, "Janela"},
    {"pgExtratoAPIBancos", PageControl, "Janela"},

    // Configuration-error marks read before commands.
    {"imgErrComunicacao", Image, "Janela"},
    {"imgErrCertificado", Image, "Janela"},
    {"imgErrWebServer", Image, "Janela"},
    {"imgErrSAT", Image, "Janela"},
    {"imgErrEmail", Image, "Janela"},
    {"imgErrCNPJBoleto", Image, "Janela"},
};

}  // namespace

TPaginaTabela PaginasJanela() { return {kControles, {}}; }

}  // namespace vero::monitor
