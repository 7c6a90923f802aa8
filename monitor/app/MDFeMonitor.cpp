#include "monitor/app/MDFeMonitor.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/app/VariaveisEmail.h"

namespace vero::monitor {

namespace dm = vero::documents::mdfe;
namespace df = vero::documents::forms;
namespace conv = vero::documents::vknConversao;

// ---- the forms' view of the component ----

int TManifestosParaDAMDFe::Count() const { return fMDFe.Manifestos().Count(); }

const dm::TMDFe& TManifestosParaDAMDFe::MDFe(int AIndex) const { return fMDFe.Manifestos().Items(AIndex).MDFe(); }

std::string TManifestosParaDAMDFe::QuebradeLinha() const {
  return fMDFe.Configuracoes().WebServices().QuebradeLinha();
}

void TManifestosParaDAMDFe::Atualizar() {
  fEventos.clear();
  const auto& eventos = fMDFe.EventoMDFe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) {
    const auto& o = *eventos.Items(i);
    df::TEventoMDFeItem e;
    e.infEvento.Id = o.InfEvento.Id;
    e.infEvento.tpAmb = o.InfEvento.tpAmb;
    e.infEvento.CNPJCPF = o.InfEvento.CNPJCPF;
    e.infEvento.cOrgao = o.InfEvento.cOrgao;
    e.infEvento.chMDFe = o.InfEvento.chMDFe;
    e.infEvento.dhEvento = o.InfEvento.dhEvento;
    e.infEvento.tpEvento = o.InfEvento.tpEvento;
    e.infEvento.nSeqEvento = o.InfEvento.nSeqEvento;
    const auto& d = o.InfEvento.detEvento;
    auto& det = e.infEvento.detEvento;
    det.nProt = d.nProt;
    det.dtEnc = d.dtEnc;
    det.cUF = d.cUF;
    det.cMun = d.cMun;
    det.xJust = d.xJust;
    det.xNome = d.xNome;
    det.CPF = d.CPF;
    det.cMunCarrega = d.cMunCarrega;
    det.xMunCarrega = d.xMunCarrega;
    for (int j = 0; j < d.infDoc.Count(); ++j) {
      const auto& doc = *d.infDoc.Items(j);
      det.infDoc.push_back({doc.cMunDescarga, doc.xMunDescarga, doc.chNFe});
    }
    const auto& r = o.RetInfEvento;
    e.RetInfEvento.tpAmb = r.tpAmb;
    e.RetInfEvento.verAplic = r.verAplic;
    e.RetInfEvento.cOrgao = r.cOrgao;
    e.RetInfEvento.cStat = r.cStat;
    e.RetInfEvento.xMotivo = r.xMotivo;
    e.RetInfEvento.chMDFe = r.chMDFe;
    e.RetInfEvento.tpEvento = conv::TpEventoToStr(r.tpEvento);
    e.RetInfEvento.xEvento = r.xEvento;
    e.RetInfEvento.nSeqEvento = r.nSeqEvento;
    e.RetInfEvento.dhRegEvento = r.dhRegEvento;
    e.RetInfEvento.nProt = r.nProt;
    fEventos.push_back(std::move(e));
  }
}

// ---- the DAMDFE ----

TDAMDFeMonitor::TDAMDFeMonitor(dm::TVozuMDFe& mdfe) : fVisao(mdfe) { fFormularios.VozuMDFe = &fVisao; }

TDAMDFeMonitor::~TDAMDFeMonitor() = default;

void TDAMDFeMonitor::Preparar() {
  fVisao.Atualizar();
  auto& f = fFormularios;
  CopiarAjustesImpressao(*this, f);
  f.ImprimeHoraSaida = ImprimeHoraSaida;
  f.ImprimeHoraSaida_Hora = ImprimeHoraSaida_Hora;
  f.Protocolo = Protocolo;
  f.Cancelada = Cancelada;
  f.Encerrado = Encerrado;
  f.ImprimeValorTotal = ImprimeDadosExtras.Contem(dm::TDadosExtrasMDFe::deValorTotal);
  f.ImprimeRelacaoDFe = ImprimeDadosExtras.Contem(dm::TDadosExtrasMDFe::deRelacaoDFe);
  f.ExibirMunicipioDescarregamento = ExibirMunicipioDescarregamento;
}

void TDAMDFeMonitor::Concluir() { SetArquivoPDF(fFormularios.ArquivoPDF()); }

void TDAMDFeMonitor::ImprimirDAMDFe(const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirDAMDFe(AMDFe);
}

void TDAMDFeMonitor::ImprimirDAMDFePDF(const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirDAMDFePDF(AMDFe);
  Concluir();
}

void TDAMDFeMonitor::ImprimirDAMDFePDF(std::ostream& AStream, const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirDAMDFePDF(&AStream, AMDFe);
}

void TDAMDFeMonitor::ImprimirEVENTO(const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirEVENTO(AMDFe);
}

void TDAMDFeMonitor::ImprimirEVENTOPDF(const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirEVENTOPDF(AMDFe);
  Concluir();
}

void TDAMDFeMonitor::ImprimirEVENTOPDF(std::ostream& AStream, const dm::TMDFe* AMDFe) {
  Preparar();
  fFormularios.ImprimirEVENTOPDF(&AStream, AMDFe);
}

// ---- the component ----

TMDFeDoMonitor::TMDFeDoMonitor() : fDAMDFe(std::make_unique<TDAMDFeMonitor>(*this)) {
  SetWebServices(std::make_unique<dm::TWebServices>(this));
  // Linked from the start, so the print commands have a report to set.
  SetDAMDFE(fDAMDFe.get());
}

TMDFeDoMonitor::~TMDFeDoMonitor() {
  SetDAMDFE(nullptr);
  fDAMDFe.reset();
}

void ConfiguraDAMDFe(TMDFeDoMonitor& mdfe, const TMonitorConfig& config, bool gerarPDF) {
  const TDFeConfig& d = config.DFe;
  TDAMDFeMonitor& damdfe = mdfe.DAMDFeMonitor();
  mdfe.SetDAMDFE(&damdfe);
  if (gerarPDF) {
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF);
    if (!vero::rtl::DirectoryExists(pasta)) vero::rtl::ForceDirectories(pasta);
  }
  bool ok = false;
  const auto tipo = conv::StrToTpImp(ok, vero::rtl::IntToStr(d.Geral.DANFE + 1));
  if (ok) damdfe.TipoDAMDFe = tipo;
  damdfe.SetLogo(d.Geral.Logomarca);
  damdfe.SetSite(d.DANFE.Site);
  damdfe.SetEmail(d.DANFE.Email);
  if (!d.Geral.Impressora.empty()) damdfe.SetImpressora(d.Geral.Impressora);
  damdfe.SetNumCopias(d.DANFE.Copias);
  damdfe.SetMargemInferior(d.DANFE.Margem);
  damdfe.SetMargemSuperior(d.DANFE.MargemSup);
  damdfe.SetMargemDireita(d.DANFE.MargemDir);
  damdfe.SetMargemEsquerda(d.DANFE.MargemEsq);
  damdfe.SetPathPDF(vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF));
  damdfe.SetMostraPreview(!gerarPDF && d.DANFE.MostrarPreview);
  damdfe.SetMostraStatus(d.DANFE.MostrarStatus);
  damdfe.SetExpandeLogoMarca(d.DANFE.ExpandirLogo);
  damdfe.SetUsaSeparadorPathPDF(d.Arquivos.UsarSeparadorPathPDF);
}

namespace {

constexpr TVariavelEmail<dm::TMDFe> kVariaveisMDFe[] = {
    {"[EmitNome]", [](const dm::TMDFe& m) { return m.emit.xNome; }},
    {"[EmitFantasia]", [](const dm::TMDFe& m) { return m.emit.xFant; }},
    {"[EmitCNPJCPF]", [](const dm::TMDFe& m) { return m.emit.CNPJCPF; }},
    {"[EmitIE]", [](const dm::TMDFe& m) { return m.emit.IE; }},
    {"[ChaveMDFe]", [](const dm::TMDFe& m) { return m.procMDFe.chDFe; }},
    {"[SerieMDFe]", [](const dm::TMDFe& m) { return vero::rtl::FormatFloat("000", m.ide.serie); }},
    {"[NumeroMDFe]", [](const dm::TMDFe& m) { return vero::rtl::FormatFloat("000000000", m.ide.nMDF); }},
    {"[UFIni]", [](const dm::TMDFe& m) { return m.ide.UFIni; }},
    {"[UFFim]", [](const dm::TMDFe& m) { return m.ide.UFFim; }},
    {"[dtEmissao]", [](const dm::TMDFe& m) { return vero::rtl::FormatDateTime("dd/mm/yyyy", m.ide.dhEmi); }},
};

}  // namespace

std::string SubstituirVariaveisMDFe(dm::TVozuMDFe& mdfe, const std::string& texto) {
  auto& lista = mdfe.Manifestos();
  return SubstituirVariaveisEmail(texto, lista.Count() > 0 ? &lista.Items(0).MDFe() : nullptr, kVariaveisMDFe);
}

}  // namespace vero::monitor
