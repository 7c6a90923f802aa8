#include "monitor/app/CTeMonitor.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/InutCTe.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/app/VariaveisEmail.h"

namespace vero::monitor {

namespace dc = vero::documents::cte;
namespace df = vero::documents::forms;
namespace conv = vero::documents::vknConversao;

// ---- the forms' view of the component ----

int TConhecimentosParaDACTe::Count() const { return fCTe.Conhecimentos().Count(); }

const dc::TCTe& TConhecimentosParaDACTe::CTe(int AIndex) const { return fCTe.Conhecimentos().Items(AIndex).CTe(); }

void TConhecimentosParaDACTe::SetNomeArquivoPDF(int AIndex, const std::string& AValue) {
  if (AIndex < 0) return;
  if (fNomesPDF.size() <= static_cast<size_t>(AIndex)) fNomesPDF.resize(static_cast<size_t>(AIndex) + 1);
  fNomesPDF[static_cast<size_t>(AIndex)] = AValue;
}

std::string TConhecimentosParaDACTe::NomeArquivoPDF(int AIndex) const {
  return AIndex >= 0 && static_cast<size_t>(AIndex) < fNomesPDF.size() ? fNomesPDF[static_cast<size_t>(AIndex)]
                                                                       : std::string();
}

std::string TConhecimentosParaDACTe::QuebradeLinha() const {
  return fCTe.Configuracoes().WebServices().QuebradeLinha();
}

std::string TConhecimentosParaDACTe::GerarChaveContingencia(const dc::TCTe& ACTe) const {
  return fCTe.GerarCodigoContingencia(ACTe);
}

namespace {

df::TDetEventoCTe Detalhe(const dc::TDetEvento& o) {
  df::TDetEventoCTe d;
  d.nProt = o.nProt;
  d.xJust = o.xJust;
  d.xObs = o.xObs;
  d.vICMS = o.vICMS;
  d.vICMSST = o.vICMSST;
  d.vTPrest = o.vTPrest;
  d.vCarga = o.vCarga;
  d.UFIni = o.UFIni;
  d.UFFim = o.UFFim;
  d.xRegistro = o.xRegistro;
  d.nDoc = o.nDoc;
  for (int i = 0; i < o.infCorrecao.Count(); ++i) {
    const auto& c = *o.infCorrecao.Items(i);
    d.infCorrecao.push_back({c.grupoAlterado, c.campoAlterado, c.valorAlterado, c.nroItemAlterado});
  }
  for (int i = 0; i < o.infGTV.Count(); ++i) d.infGTV.push_back({o.infGTV.Items(i)->nDoc, o.infGTV.Items(i)->id});
  d.dhEntrega = o.dhEntrega;
  d.xNome = o.xNome;
  d.latitude = o.latitude;
  d.longitude = o.longitude;
  d.nProtCE = o.nProtCE;
  d.dhTentativaEntrega = o.dhTentativaEntrega;
  d.nTentativa = o.nTentativa;
  d.tpMotivo = o.tpMotivo;
  d.xJustMotivo = o.xJustMotivo;
  return d;
}

}  // namespace

void TConhecimentosParaDACTe::Atualizar() {
  fEventos.clear();
  const auto& eventos = fCTe.EventoCTe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) {
    const auto& o = *eventos.Items(i);
    df::TEventoCTeItem e;
    e.infEvento.Id = o.InfEvento.Id;
    e.infEvento.tpAmb = o.InfEvento.tpAmb;
    e.infEvento.CNPJ = o.InfEvento.CNPJ;
    e.infEvento.cOrgao = o.InfEvento.cOrgao;
    e.infEvento.chCTe = o.InfEvento.chCTe;
    e.infEvento.dhEvento = o.InfEvento.dhEvento;
    e.infEvento.tpEvento = o.InfEvento.tpEvento;
    e.infEvento.nSeqEvento = o.InfEvento.nSeqEvento;
    e.infEvento.detEvento = Detalhe(o.InfEvento.detEvento);
    const auto& r = o.RetInfEvento;
    e.RetInfEvento.tpAmb = r.tpAmb;
    e.RetInfEvento.verAplic = r.verAplic;
    e.RetInfEvento.cOrgao = r.cOrgao;
    e.RetInfEvento.cStat = r.cStat;
    e.RetInfEvento.xMotivo = r.xMotivo;
    e.RetInfEvento.chCTe = r.chCTe;
    e.RetInfEvento.tpEvento = conv::TpEventoToStr(r.tpEvento);
    e.RetInfEvento.xEvento = r.xEvento;
    e.RetInfEvento.nSeqEvento = r.nSeqEvento;
    e.RetInfEvento.CNPJDest = r.CNPJDest;
    e.RetInfEvento.dhRegEvento = r.dhRegEvento;
    e.RetInfEvento.nProt = r.nProt;
    fEventos.push_back(std::move(e));
  }
  auto& inut = fCTe.InutCTe();
  auto& ret = inut.RetInutCTe();
  fInut = df::TinutCTe{};
  fInut.Id = inut.ID;
  fInut.tpAmb = inut.tpAmb;
  fInut.RetInutCTe.cStat = ret.cStat;
  fInut.RetInutCTe.xMotivo = ret.xMotivo;
  fInut.RetInutCTe.cUF = ret.cUF;
  fInut.RetInutCTe.ano = ret.ano;
  fInut.RetInutCTe.mod = ret.modelo;
  fInut.RetInutCTe.serie = ret.serie;
  fInut.RetInutCTe.nCTIni = ret.nCTIni;
  fInut.RetInutCTe.nCTFin = ret.nCTFin;
  fInut.RetInutCTe.dhRecbto = ret.dhRecbto;
  fInut.RetInutCTe.nProt = ret.nProt;
  fInut.RetInutCTe.xJust = ret.xJust;
}

// ---- the DACTE ----

TDACTeMonitor::TDACTeMonitor(dc::TViriZIr& cte) : fVisao(cte) { fFormularios.ViriZIR = &fVisao; }

TDACTeMonitor::~TDACTeMonitor() = default;

void TDACTeMonitor::Preparar() {
  fVisao.Atualizar();
  auto& f = fFormularios;
  CopiarAjustesImpressao(*this, f);
  f.ImprimirHoraSaida = ImprimirHoraSaida;
  f.ImprimirHoraSaida_Hora = ImprimirHoraSaida_Hora;
  f.TipoDACTE = TipoDACTE;
  f.TamanhoPapel = TamanhoPapel;
  f.Protocolo = Protocolo;
  f.Cancelada = Cancelada;
  f.ExibeResumoCanhoto = ExibeResumoCanhoto;
  f.EPECEnviado = EPECEnviado;
  f.PosCanhoto = PosCanhoto;
  f.PosCanhotoLayout = PosCanhotoLayout;
  f.ImprimeDescPorc = ImprimeDescPorc;
}

void TDACTeMonitor::ImprimirDACTE(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirDACTE(ACTe);
}

void TDACTeMonitor::ImprimirDACTEPDF(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirDACTEPDF(ACTe);
}

void TDACTeMonitor::ImprimirDACTEPDF(std::ostream& AStream, const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirDACTEPDF(&AStream, ACTe);
}

void TDACTeMonitor::ImprimirEVENTO(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirEVENTO(ACTe);
}

void TDACTeMonitor::ImprimirEVENTOPDF(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirEVENTOPDF(ACTe);
}

void TDACTeMonitor::ImprimirEVENTOPDF(std::ostream& AStream, const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirEVENTOPDF(&AStream, ACTe);
}

void TDACTeMonitor::ImprimirINUTILIZACAO(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirINUTILIZACAO(ACTe);
}

void TDACTeMonitor::ImprimirINUTILIZACAOPDF(const dc::TCTe* ACTe) {
  Preparar();
  fFormularios.ImprimirINUTILIZACAOPDF(ACTe);
}

// ---- the component ----

TCTeDoMonitor::TCTeDoMonitor() : fDACTe(std::make_unique<TDACTeMonitor>(*this)) {
  SetWebServices(std::make_unique<dc::TWebServices>(this));
  // Linked from the start, so the print-layout command has a report to set.
  SetDACTE(fDACTe.get());
}

TCTeDoMonitor::~TCTeDoMonitor() {
  SetDACTE(nullptr);
  fDACTe.reset();
}

void ConfiguraDACTe(TCTeDoMonitor& cte, const TMonitorConfig& config, bool gerarPDF, const std::string& preview) {
  const TDFeConfig& d = config.DFe;
  auto& lista = cte.Conhecimentos();
  TDACTeMonitor& dacte = cte.DACTeMonitor();
  if (lista.Count() > 0) {
    cte.SetDACTE(&dacte);
    if (!d.Geral.Impressora.empty()) dacte.SetImpressora(d.Geral.Impressora);
    dacte.Cancelada = dc::TViriZIr::cStatCancelado(lista.Items(0).CTe().procCTe.cStat);
  }
  if (gerarPDF) {
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF);
    if (!vero::rtl::DirectoryExists(pasta)) vero::rtl::ForceDirectories(pasta);
  }
  if (cte.DACTE() == &dacte) {
    bool ok = false;
    dacte.TipoDACTE = conv::StrToTpImp(ok, vero::rtl::IntToStr(d.Geral.DANFE + 1));
    dacte.SetLogo(d.Geral.Logomarca);
    dacte.SetEmail(d.DANFE.Email);
    dacte.ImprimeDescPorc = d.DANFE.ImpDescPorc;
    dacte.SetNumCopias(d.DANFE.Copias);
    dacte.SetMargemInferior(d.DANFE.Margem);
    dacte.SetMargemSuperior(d.DANFE.MargemSup);
    dacte.SetMargemDireita(d.DANFE.MargemDir);
    dacte.SetMargemEsquerda(d.DANFE.MargemEsq);
    dacte.SetPathPDF(vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF));
    dacte.ExibeResumoCanhoto = d.DANFE.ExibeResumo;
    dacte.SetMostraStatus(d.DANFE.MostrarStatus);
    dacte.SetExpandeLogoMarca(d.DANFE.ExpandirLogo);
    dacte.PosCanhoto = IndiceDaConfig(d.DANFE.LocalCanhoto, vero::documents::cte::TPosRecibo::prEsquerda);
    dacte.SetUsaSeparadorPathPDF(d.Arquivos.UsarSeparadorPathPDF);
    dacte.SetSite(d.DANFE.Site);
  }
  dacte.SetMostraPreview(false);
  if (!gerarPDF)
    dacte.SetMostraPreview(preview.empty() ? d.DANFE.MostrarPreview : vero::rtl::StrToBoolDef(preview, false));
}

namespace {

std::string OuOutro(const std::string& a, const std::string& b) { return a.empty() ? b : a; }
std::string Valor(double v) { return vero::rtl::FormatFloat("0.00", v); }

constexpr TVariavelEmail<dc::TCTe> kVariaveisCTe[] = {
    {"[EmitNome]", [](const dc::TCTe& c) { return c.emit.xNome; }},
    {"[EmitFantasia]", [](const dc::TCTe& c) { return c.emit.xFant; }},
    {"[EmitCNPJCPF]", [](const dc::TCTe& c) { return c.emit.CNPJ; }},
    {"[EmitIE]", [](const dc::TCTe& c) { return c.emit.IE; }},
    {"[TomaNome]", [](const dc::TCTe& c) { return OuOutro(c.toma.xNome, c.ide.toma4.xNome); }},
    {"[TomaCNPJCPF]", [](const dc::TCTe& c) { return OuOutro(c.toma.CNPJCPF, c.ide.toma4.CNPJCPF); }},
    {"[TomaIE]", [](const dc::TCTe& c) { return OuOutro(c.toma.IE, c.ide.toma4.IE); }},
    {"[ChaveCTe]", [](const dc::TCTe& c) { return c.procCTe.chCTe; }},
    {"[SerieCTe]", [](const dc::TCTe& c) { return vero::rtl::FormatFloat("000", c.ide.serie); }},
    {"[NumeroCTe]", [](const dc::TCTe& c) { return vero::rtl::FormatFloat("000000000", c.ide.nCT); }},
    {"[ValorPrest]",
     [](const dc::TCTe& c) {
       return Valor(c.total.vTPrest.ToDouble() > 0 ? c.total.vTPrest.ToDouble() : c.vPrest.vTPrest.ToDouble());
     }},
    {"[ValorRec]",
     [](const dc::TCTe& c) {
       return Valor(c.total.vTRec.ToDouble() > 0 ? c.total.vTRec.ToDouble() : c.vPrest.vRec.ToDouble());
     }},
    {"[dtEmissao]", [](const dc::TCTe& c) { return vero::rtl::FormatDateTime("dd/mm/yyyy", c.ide.dhEmi); }},
    // The literals are UTF-8 already.
    {"[ModalCTe]", [](const dc::TCTe& c) { return conv::ModalToDescStr(c.ide.modal); }},
};

}  // namespace

std::string SubstituirVariaveisCTe(dc::TViriZIr& cte, const std::string& texto) {
  auto& lista = cte.Conhecimentos();
  return SubstituirVariaveisEmail(texto, lista.Count() > 0 ? &lista.Items(0).CTe() : nullptr, kVariaveisCTe);
}

}  // namespace vero::monitor
