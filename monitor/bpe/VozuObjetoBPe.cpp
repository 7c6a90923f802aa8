#include "monitor/bpe/VozuObjetoBPe.h"

#include <functional>
#include <iterator>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeXmlReader.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/BPeRespostas.h"
#include "monitor/bpe/MetodoBPe.h"

namespace vero::monitor::bpe {

namespace db = vero::documents::bpe;
namespace conv = vero::documents::vknConversao;
using vero::rtl::Exception;

namespace {

constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarbpe", CriarMetodo<TMetodoValidarBPe>},
    {"assinarbpe", CriarMetodo<TMetodoAssinarBPe>},
    {"consultarbpe", CriarMetodo<TMetodoConsultarBPe>},
    {"cancelarbpe", CriarMetodo<TMetodoCancelarBPe>},
    {"imprimirdabpe", CriarMetodo<TMetodoImprimirDaBPe>},
    {"imprimirevento", CriarMetodo<TMetodoImprimirEvento>},
    {"enviarbpe", CriarMetodo<TMetodoEnviarBPe>},
    {"criarbpe", CriarMetodo<TMetodoCriarBPe>},
    {"criarenviarbpe", CriarMetodo<TMetodoCriarEnviarBPe>},
    {"enviaremail", CriarMetodo<TMetodoEnviarEmail>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"lerbpe", CriarMetodo<TMetodoLerBPe>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"versao", CriarMetodo<TMetodoVersao>},
    {"cnpjcertificado", CriarMetodo<TMetodoCNPJCertificado>},
    {"getpathbpe", CriarMetodo<TMetodoGetPathBPe>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"gerarinibpe", CriarMetodo<TMetodoLerBPe>},
    {"enviarevento", CriarMetodo<TMetodoEnviarEvento>},
    {"xmlenviarevento", CriarMetodo<TMetodoXMLEnviarEvento>},
    {"distribuicaodfeporchavebpe", CriarMetodo<TMetodoDistribuicaoDFePorChaveBPe>},
    {"distribuicaodfepornsu", CriarMetodo<TMetodoDistribuicaoDFePorNSU>},
    {"distribuicaodfeporultnsu", CriarMetodo<TMetodoDistribuicaoDFePorUltNSU>},
    {"enviaremailevento", CriarMetodo<TMetodoEnviaremailEvento>},
    {"validarnferegranegocios", CriarMetodo<TMetodoValidarRegrasNegocios>},
    {"datavencimentocertificado", CriarMetodo<TMetodoCertificadoDataVencimento>},
};
static_assert(std::size(kMetodos) == 31);

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "restaurar", "ocultar", "encerrarmonitor", "ativo",
    "datahora",   "data",         "hora",   "exit",           "bye",       "fim",     "sair",
};
static_assert(std::size(kGenericos) == 15);

constexpr const char* cCRLF = "\r\n";
constexpr auto cUTF8 = TVozuLibCodificacao::codUTF8;

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

// The text, then the file as named, then the two names in the saving
// folder, until something is loaded; every name not found is one line.
void Carregar(TBPeDoMonitor& bpe, const std::string& texto, const std::string& sufixo, bool retornaFalha,
              const std::function<bool(const std::string&)>& deArquivo,
              const std::function<bool(const std::string&)>& deTexto, const std::function<bool()>& carregado) {
  if (EhXML(texto)) {
    if (!deTexto(texto)) throw Exception("Erro ao carregar BPe");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!deArquivo(nome)) throw Exception("Erro ao abrir o arquivo do Bilhete: " + nome);
    } else {
      if (!erros.empty()) erros += cCRLF;
      erros += "Arquivo " + vero::rtl::TrechoEntrada(nome) + " nao encontrado.";
    }
  };
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(bpe.Configuracoes().Arquivos().PathSalvar());
  if (!carregado()) tentar(texto);
  if (!carregado()) tentar(pasta + texto);
  if (!carregado()) tentar(pasta + texto + sufixo);
  if (!carregado() && retornaFalha) throw Exception(erros);
}

}  // namespace

TVozuCarregarBPe::TVozuCarregarBPe(TBPeDoMonitor& bpe, const std::string& parametro, bool retornaFalha) {
  auto& lista = bpe.Bilhetes();
  Carregar(
      bpe, parametro, "-bpe.xml", retornaFalha, [&lista](const std::string& a) { return lista.LoadFromFile(a, false); },
      [&lista](const std::string& t) { return lista.LoadFromString(t, false); }, [&lista] { return lista.Count() > 0; });
}

TVozuCarregarBPeEvento::TVozuCarregarBPeEvento(TBPeDoMonitor& bpe, const std::string& parametro,
                                               bool retornaFalha) {
  auto& evento = bpe.EventoBPe();
  Carregar(
      bpe, parametro, "-eve.xml", retornaFalha,
      [&bpe](const std::string& a) { return bpe.CarregadorEventos().LerArquivoXml(a); },
      [&bpe](const std::string& t) { return bpe.CarregadorEventos().LerTextoXml(t); },
      [&evento] { return evento.Evento.Count() > 0; });
}

TVozuObjetoBPe::TVozuObjetoBPe(TMonitorConfig* config, TBPeDoMonitor& bpe)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fBPe(&bpe) {}

void TVozuObjetoBPe::ResponderStatus() {
  const auto& s = *fBPe->WS().StatusServico;
  TStatusServicoResposta r(GetTipoResposta(), cUTF8);
  r.Msg = s.Msg;
  r.Versao = s.versao;
  r.tpAmb = conv::TpAmbToStr(s.tpAmb);
  r.VerAplic = s.verAplic;
  r.CStat = s.cStat;
  r.XMotivo = s.xMotivo;
  r.CUF = s.cUF;
  r.DhRecbto = s.dhRecbto;
  r.TMed = s.TMed;
  r.DhRetorno = s.dhRetorno;
  r.XObs = s.xObs;
  Cmd()->SetResposta(s.Msg + r.GerarTexto());
}

void TVozuObjetoBPe::ResponderEnvio() {
  const auto& e = *fBPe->WS().Enviar;
  TEnvioResposta r(GetTipoResposta(), cUTF8);
  r.Msg = e.Msg;
  r.Versao = e.verAplic;
  r.VerAplic = e.verAplic;
  r.tpAmb = conv::TpAmbToStr(e.tpAmb);
  r.CStat = e.cStat;
  r.XMotivo = e.xMotivo;
  r.CUF = e.cUF;
  r.DhRecbto = e.dhRecbto;
  r.TMed = e.TMed;
  r.NProt = e.Protocolo;
  Cmd()->SetResposta(Cmd()->Resposta() + cCRLF + e.Msg + cCRLF + r.GerarTexto());
}

void TVozuObjetoBPe::ResponderConsulta() {
  const auto& c = *fBPe->WS().Consulta;
  TConsultaBPeResposta r(GetTipoResposta(), cUTF8);
  r.Msg = c.Msg;
  r.Versao = c.verAplic;
  r.VerAplic = c.verAplic;
  r.tpAmb = conv::TpAmbToStr(c.tpAmb);
  r.CStat = c.cStat;
  r.XMotivo = c.xMotivo;
  r.CUF = c.cUF;
  r.ChBPe = c.BPeChave();
  r.DhRecbto = c.dhRecbto;
  r.NProt = c.Protocolo;
  if (c.protBPe) r.DigVal = c.protBPe->digVal;
  Cmd()->SetResposta(c.Msg + cCRLF + r.GerarTexto());
}

namespace {

const db::TRetInfEvento& RetornoEvento(TBPeDoMonitor& bpe) {
  static const db::TRetInfEvento kVazio;
  const auto& ret = bpe.WS().EnvEvento->EventoRetorno;
  return ret ? ret->RetInfEvento : kVazio;
}

// What a cancellation and an event section both take from the event's return.
template <typename TResposta>
void PreencherDoEvento(TResposta& r, const db::TRetInfEvento& ev) {
  r.VerAplic = ev.verAplic;
  r.tpAmb = conv::TpAmbToStr(ev.tpAmb);
  r.CStat = ev.cStat;
  r.XMotivo = ev.xMotivo;
  r.chBPe = ev.chBPe;
  r.nProt = ev.nProt;
  r.tpEvento = conv::TpEventoToStr(ev.tpEvento);
  r.xEvento = ev.xEvento;
  r.nSeqEvento = ev.nSeqEvento;
  r.CNPJDest = ev.CNPJDest;
  r.emailDest = ev.emailDest;
  r.XML = ev.XML;
}

}  // namespace

void TVozuObjetoBPe::ResponderCancelamento() {
  const db::TRetInfEvento& ev = RetornoEvento(*fBPe);
  TCancelamentoResposta r(GetTipoResposta(), cUTF8);
  PreencherDoEvento(r, ev);
  r.Versao = ev.verAplic;
  r.CUF = ev.cOrgao;
  r.DhRecbto = ev.dhRegEvento;
  Cmd()->SetResposta(r.XMotivo + cCRLF + r.GerarTexto());
}

void TVozuObjetoBPe::ResponderEvento() {
  // Each event went in its own exchange; each has its own section.
  auto& eventos = fBPe->EventoBPe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) {
    const db::TRetInfEvento& ev = eventos.Items(i)->RetInfEvento;
    if (ev.cStat == 0 && ev.nProt.empty()) continue;
    TEventoItemResposta r(conv::TpEventoToStr(ev.tpEvento), GetTipoResposta(), cUTF8);
    PreencherDoEvento(r, ev);
    r.Id = ev.Id;
    r.cOrgao = ev.cOrgao;
    r.dhRegEvento = ev.dhRegEvento;
    r.arquivo = ev.NomeArquivo;
    Cmd()->SetResposta(Cmd()->Resposta() + r.GerarTexto());
  }
}

void TVozuObjetoBPe::ImprimirAposEnvio(bool imprimir, const std::string& impressora, int copias) {
  auto& lista = fBPe->Bilhetes();
  if (lista.Count() == 0) return;
  auto* dabpe = fBPe->DABPE();
  if (!impressora.empty() || copias > 0 || (imprimir && lista.Items(0).Aceito())) {
    if (dabpe == nullptr) throw Exception("Componente DABPE não associado.");
  }
  if (!impressora.empty()) fBPe->DABPEESCPOS().SetImpressora(impressora);
  if (copias > 0) fBPe->DABPEESCPOS().SetNumCopias(copias);
  if (imprimir && lista.Items(0).Aceito()) lista.Items(0).Imprimir();
}

void TVozuObjetoBPe::ResponderServicoIndisponivel() {
  Cmd()->SetResposta("Serviço ainda não disponibilizado pela Sefaz");
}

std::string TVozuObjetoBPe::XMLParaIni(const std::string& arquivoOuXml) {
  auto& lista = fBPe->Bilhetes();
  lista.Clear();
  if (vero::foundation::FilesExists(arquivoOuXml)) {
    lista.LoadFromFile(arquivoOuXml, false);
    // Without a ticket the INI would be empty and still answered as one.
    if (lista.Count() == 0)
      throw vero::rtl::Exception(vero::rtl::Format("Erro ao abrir o arquivo do Bilhete: %s", {arquivoOuXml}));
  } else {
    const std::string xml = vero::foundation::StringToBinaryString(arquivoOuXml);
    auto& bilhete = lista.Add();
    // A fresh reader into a model of its own: reading the ticket again
    // into the same model would hold every list entry twice.
    db::TBPe rascunho;
    db::TBPeXmlReader leitor(rascunho);
    leitor.SetArquivo(xml);
    leitor.LerXml();
    bilhete.LerXML(xml);
    lista.GerarXML();
  }
  return lista.GerarIni();
}

}  // namespace vero::monitor::bpe
