/*
 * Executes the BOLETO commands of the monitor: each takes text parameters by position, drives the
 * boleto component and its report engine, and answers with text or an exception. The kMetodos
 * table turns a command name into a method class, and those classes share the helpers of
 * TMetodoBoleto. Settings travel both ways: AplicarConfiguracaoBoleto writes the store into the
 * component, and CarregarIniBoleto copies the component back into the store after reading an INI.
 * Component, engine, store and token cache outlive a single command, so what one command changes
 * is seen by the next unless it is put back.
 */
#include "monitor/boleto/VozuObjetoBoleto.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuTipoOcorrencia.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "boleto/print/DezeVudezoVezizezazAvu.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "documents/report/RLPrinter.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/boleto/BoletoRespostas.h"
#include "foundation/runtime/ArquivoComum.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/mail/VozuMail.h"

namespace vero::monitor::boleto {

using namespace vero::boleto;
using vero::rtl::Exception;
using vero::rtl::IntToStr;
using vero::rtl::Trim;

namespace {

// The engines by the number the configuration and SetMotorBoletoRelatorio
// use.
struct TMotorRelatorio {
  const char* Classe;
  // Returns a raw pointer to a new engine. The caller has to pass it on to the component, as
  // TrocarMotor does.
  TZovoVidadaVOClass* (*Criar)(TVidoZizave& boleto);
  // Tells whether an existing engine is already of this kind, so that applying the configuration
  // again does not rebuild it.
  bool (*EhDoTipo)(const TZovoVidadaVOClass* motor);
};

// Gives each engine class a plain function of one common signature, which is what lets kMotores be
// a constexpr table of function pointers.
template <class M>
TZovoVidadaVOClass* Criar(TVidoZizave& boleto) {
  return new M(&boleto);
}
// The cast also accepts a class derived from M, and a null engine gives false.
template <class M>
bool EhDoTipo(const TZovoVidadaVOClass* motor) {
  return dynamic_cast<const M*>(motor) != nullptr;
}

// The position is the engine number that clients send and the configuration stores: 0 is
// TZovoVidadaVOFortes, 1 is TVidoZizaveFPDF. New engines go at the end, because reordering would
// change the meaning of numbers already saved.
constexpr TMotorRelatorio kMotores[] = {
    {"TZovoVidadaVOFortes", &Criar<TZovoVidadaVOFortes>, &EhDoTipo<TZovoVidadaVOFortes>},
    {"TVidoZizaveFPDF", &Criar<TVidoZizaveFPDF>, &EhDoTipo<TVidoZizaveFPDF>},
};

// Null stands for a number outside the table. With two rows, -1 and 2 both give null, and callers
// decide whether that is an error or a reason to keep the present engine.
const TMotorRelatorio* Motor(int motor) {
  if (motor < 0 || motor >= static_cast<int>(std::size(kMotores))) return nullptr;
  return &kMotores[motor];
}

// The new engine replaces the component's, which is freed when the
// component owned it.
void TrocarMotor(TVidoZizave& boleto, TZovoVidadaVOClass* novo) {
  // The old engine is fetched before the setter replaces it and deleted after, so the component
  // does not point at a freed engine in between.
  TZovoVidadaVOClass* antigo = boleto.ZovoVidadaVO();
  boleto.SetZovoVidadaVO(novo);
  // Setting the same engine again must not free it, and an engine with another owner is left for
  // that owner to free.
  if (antigo != nullptr && antigo != novo && antigo->Owner() == &boleto) delete antigo;
}

// Settings that go one to one from the store into the engine. Filter, layout, logo folder and file
// name are missing here because they need a range check or a computed path, which
// AplicarConfiguracaoMotor does by hand.
constexpr TCopiaConfig<TBoletoConfig, TZovoVidadaVOClass> kCopiaMotor[] = {
    VERO_COPIA_SET(c.Copias, p.SetNumCopias),
    VERO_COPIA_CAMPO(c.Preview, p.MostrarPreview),
    VERO_COPIA_CAMPO(c.Progresso, p.MostrarProgresso),
    VERO_COPIA_CAMPO(c.Setup, p.MostrarSetup),
    VERO_COPIA_CAMPO(c.Impressora, p.PrinterName),
    VERO_COPIA_CAMPO(c.AlteraEscala, p.AlterarEscalaPadrao),
    VERO_COPIA_CAMPO(c.Escala, p.NovaEscala),
    VERO_COPIA_CAMPO(c.MargemInferior, p.MargemInferior),
    VERO_COPIA_CAMPO(c.MargemSuperior, p.MargemSuperior),
    VERO_COPIA_CAMPO(c.MargemEsquerda, p.MargemEsquerda),
    VERO_COPIA_CAMPO(c.MargemDireita, p.MargemDireita),
};

// The printed-boleto settings of the store into an engine.
void AplicarConfiguracaoMotor(TZovoVidadaVOClass& m, const TBoletoConfig& c) {
  // A number outside the enum is skipped, not cast, so the engine keeps the filter it had; the
  // layout below is treated the same way. The filter comes first because the file extension
  // depends on it.
  if (c.Filtro >= 0 && c.Filtro <= static_cast<int>(TZovoVidadaVOFiltro::fiJPG)) m.Filtro = TZovoVidadaVOFiltro(c.Filtro);
  if (c.Layout >= 0 && c.Layout <= static_cast<int>(TZovaVezEduZur::lCarneA5)) m.LayOut = TZovaVezEduZur(c.Layout);
  CopiarParaComponente(kCopiaMotor, c, m);
  m.SetDirLogo(PathPrograma(c.DirLogos));
  // An empty folder setting falls back to the program's folder further down, and an empty name
  // becomes "boleto".
  const std::string pasta = PathPrograma(c.DirArquivoBoleto);
  const std::string nome = c.NomeArquivoBoleto.empty() ? std::string("boleto") : c.NomeArquivoBoleto;
  // Looks at the engine's filter and not at the stored number, so a stored number that was refused
  // above still gives the extension of the filter in force. Filters other than fiHTML get ".pdf".
  const std::string extensao = m.Filtro == TZovoVidadaVOFiltro::fiHTML ? ".html" : ".pdf";
  // With no folder, no name and a filter other than fiHTML, the result is the program's folder
  // followed by "/boleto.pdf".
  m.SetNomeArquivo((pasta.empty() ? PastaDoPrograma() + "/" : vero::rtl::IncludeTrailingPathDelimiter(pasta)) +
                   nome + extensao);
}

// The message lines of a mail: "\x" escapes become bytes, then lines.
std::vector<std::string> LinhasMensagem(const std::string& texto) {
  // Escapes are decoded before the split, so a line break written as an escape in the
  // configuration also starts a new line.
  const std::string bytes = vero::foundation::StringToBinaryString(texto);
  std::vector<std::string> linhas;
  std::string atual;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // CR, LF and the pair CR LF each end one line. "a", CR LF, "b", LF, LF, "c" gives four lines:
    // "a", "b", an empty one and "c".
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      linhas.push_back(atual);
      atual.clear();
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each
      // line.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      atual += bytes[i];
    }
  }
  // Keeps a last line without a break. A text that ends in a break gets no extra empty line, and
  // an empty text gives no lines at all.
  if (!atual.empty()) linhas.push_back(atual);
  return linhas;
}

// Common base of the commands. The accessors fetch object, component and store on each call and
// keep no copy, so a command sees changes made earlier in its own run. The number and flag readers
// replace unreadable text by a default, which is how optional parameters work.
class TMetodoBoleto : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoBoleto& Obj() const { return ObjetoComo<TVozuObjetoBoleto>(); }
  TVidoZizave& Boleto() const { return Obj().VidoZizave(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
  TBoletoConfig& Cfg() const { return Config().BOLETO; }
  // Empty and unreadable text both give padrao: with a default of 1, "" and "abc" are read as 1.
  int32_t Inteiro(int i, int32_t padrao) const { return vero::rtl::StrToIntDef(Trim(Texto(i)), padrao); }
  bool Booleano(int i) const { return vero::rtl::StrToBoolDef(Trim(Texto(i)), false); }
  double Decimal(int i, double padrao) const { return vero::foundation::TextoParaFloatDef(Trim(Texto(i)), padrao); }
  TVozuLibRespostaTipo TipoResposta() const { return Objeto().GetTipoResposta(); }
  // An operation outside TOperacao is refused, naming it.
  TOperacao Operacao(int i, int32_t padrao) const {
    // Text that is no number takes the default and passes; a number such as -1 is refused. The
    // upper bound names tpTicket, so an operation added after it in the enum is refused until this
    // test is changed.
    const int32_t v = Inteiro(i, padrao);
    if (v < 0 || v > static_cast<int32_t>(TOperacao::tpTicket))
      throw Exception("Valor inválido para a chave Operacao: " + Trim(Texto(i)));
    return TOperacao(v);
  }
  // The engine, or the component's own message without one.
  TZovoVidadaVOClass& Motor() const {
    // Has to come before the dereference below, since it is what raises when the component has no
    // engine.
    Boleto().ExigirEngine();
    return *Boleto().ZovoVidadaVO();
  }
  // The engine the password commands need.
  TZovoVidadaVOClass& MotorSelecionado() const {
    // Same guard as Motor, but with the message the password commands give.
    if (Boleto().ZovoVidadaVO() == nullptr) throw Exception("MOTOR DE RELATÓRIO NÃO FOI SELECIONADO");
    return *Boleto().ZovoVidadaVO();
  }
  // The title at the index; a negative index is refused like one past the end.
  TVozuTitulo* TituloDoIndice(int indice) const {
    // The test keeps GetObject within 0 to Count - 1. Callers catch this exception and answer with
    // their own wording, which names the index.
    if (indice < 0 || indice >= Boleto().ListadeBoletos()->Count()) throw EVidoZizave("Índice fora da lista");
    return Boleto().ListadeBoletos()->GetObject(indice);
  }
  // Takes the index as text because a number too long for an int can only be quoted as the client
  // wrote it. This overload is the one handed to IndiceTitulo as a function pointer.
  static std::string NaoIdentificado(const std::string& indice) {
    return "Título de Indice " + indice + " não identificado na Lista!";
  }
  static std::string NaoIdentificado(int indice) { return NaoIdentificado(IntToStr(indice)); }
  // Second wording for the same failure. Commands that return a value of a title use it, while
  // printing, PDF and mail use NaoIdentificado.
  static std::string NaoEncontrado(const std::string& indice) {
    return "Título de Indice " + indice + " não encontrado na Lista!";
  }
  // The title index of parameter i, 0 when it is not a number. Digits too
  // many for an index name no title: read as 0 they would answer for the
  // first one, so they are refused as an index past the end, as written.
  int IndiceTitulo(int i, std::string (*mensagem)(const std::string&)) const {
    // Examples: "3" gives 3, while "" and "abc" give 0, the first title. "99999999999" does not
    // fit an int and is refused with the message passed in.
    const std::string texto = Trim(Texto(i));
    int valor = 0;
    if (vero::rtl::TryStrToInt(texto, valor)) return valor;
    // The sign is left out of the digit test, so an over-long negative number is refused too.
    const size_t inicio = !texto.empty() && (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
    // The size test matters for a lone "-" or "+": nothing follows the sign, so the search alone
    // would find no wrong character and take it for a number.
    if (texto.size() > inicio && texto.find_first_not_of("0123456789", inicio) == std::string::npos)
      throw Exception(mensagem(texto));
    return 0;
  }
  // The text depends on the mail setting alone. With background sending on, it says the mail is
  // being sent, because the outcome is not known yet.
  std::string RespostaEmail() const {
    return Config().Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!";
  }
  // The engine's file (the PDF or HTML it writes, and mails), where a
  // client may have put it.
  void ConferirArquivoMotor() const { ValidarArquivoComando(Motor().NomeArquivo(), Config()); }
  // The mail of all titles as the configuration writes it.
  void EnviarEmailTitulos(const std::string& para) const {
    // Checked first, so a file name that is refused stops the command before a mail is put
    // together.
    ConferirArquivoMotor();
    const std::vector<std::string> mensagem = LinhasMensagem(Cfg().EmailMensagemBoleto);
    // The mail component is optional. Its format flag is set before each send, because the stored
    // setting may have changed since the last one.
    if (Boleto().MAIL() != nullptr) Boleto().MAIL()->IsHTML = Cfg().EmailFormatoHTML;
    Boleto().EnviarEmail(para, Cfg().EmailAssuntoBoleto, &mensagem, true);
  }
  // An empty list gives an empty address instead of an error, so the caller passes that on to the
  // mail call.
  std::string EmailPrimeiroSacado() const {
    return Boleto().ListadeBoletos()->Count() > 0 ? Boleto().ListadeBoletos()->GetObject(0)->Sacado()->Email
                                                   : std::string();
  }
  // Prints with the hooks around it and the preview given back.
  template <class F>
  void ImprimirComGanchos(const std::string& impressora, bool preview, F imprimir) const {
    // A printer named by the client stays on the engine afterwards, and an empty name keeps the
    // current one. Only the preview flag is put back.
    TZovoVidadaVOClass& m = Motor();
    if (!impressora.empty()) m.PrinterName = impressora;
    const bool anterior = m.MostrarPreview;
    // The parameter can switch the preview on but not off: false leaves whatever the engine was
    // set to.
    if (preview) m.MostrarPreview = true;
    // Told the preview state in force, that is, after the parameter has been applied.
    Obj().DoAntesDeImprimir(m.MostrarPreview);
    try {
      imprimir();
    } catch (...) {
      // The closing hook runs on failure as well, so what the opening hook prepared is ended
      // before the exception goes on. The catch takes any type for that reason.
      Obj().DoDepoisDeImprimir();
      m.MostrarPreview = anterior;
      throw;
    }
    Obj().DoDepoisDeImprimir();
    m.MostrarPreview = anterior;
  }
  // The value of a title, or the messages of the title look-ups.
  template <class F>
  std::string ValorDoTitulo(F valor) const {
    // An empty list has its own message and is tested before the index is read.
    if (Boleto().ListadeBoletos()->Count() == 0) throw Exception("Nenhum título encontrado na Lista!");
    // Stays outside the try, so the message for an over-long number reaches the client with the
    // number as written.
    const int indice = IndiceTitulo(0, NaoEncontrado);
    try {
      // An exception from valor itself gets the same answer as a bad index, since both happen
      // inside this try.
      return valor(*TituloDoIndice(indice));
    } catch (const std::exception&) {
      throw Exception(NaoEncontrado(IntToStr(indice)));
    }
  }
  // One title's PDF under the object's naming rule; the name the title
  // reports.
  std::string PDFDoTitulo(int indice) const {
    // Outside the try, so the reason a file name was refused is not replaced by the message about
    // the index.
    ConferirArquivoMotor();
    // Overwrites the engine's flag with the object's rule. Both callers note the earlier value
    // before they call.
    Motor().CalcularNomeArquivoPDFIndividual = Obj().CalcularNomeArquivoPDFIndividual;
    try {
      return TituloDoIndice(indice)->GerarPDF();
    } catch (const std::exception&) {
      throw Exception(NaoIdentificado(indice));
    }
  }
  // The records in one text of their format.
  static std::string GerarRespostaLista(const std::vector<std::unique_ptr<TVozuLibRespostaBase>>& registros) {
    // No records gives an empty text in each format, so a JSON client gets "" and not "[]".
    if (registros.empty()) return {};
    const TVozuLibRespostaTipo tipo = registros.front()->Tipo();
    std::string r;
    for (size_t i = 0; i < registros.size(); ++i) {
      // The serialiser of the first record writes them all, and its type picks the wrapping, so
      // one list must not mix formats.
      std::string texto = registros.front()->Serializador().Serializar(*registros[i]);
      // One document: the items' own declarations would make it ill-formed.
      if (tipo == TVozuLibRespostaTipo::resXML && texto.starts_with("<?xml")) {
        // Cuts through the end of the declaration, two characters past where "?>" was found, and
        // then drops the line breaks that followed it. A text without that end is left whole.
        const size_t fim = texto.find("?>");
        texto.erase(0, fim == std::string::npos ? 0 : fim + 2);
        while (!texto.empty() && (texto.front() == '\r' || texto.front() == '\n')) texto.erase(0, 1);
      }
      // Two JSON records {a} and {b} become [{a},{b}]. The comma goes before each record but the
      // first, so there is none to remove at the end.
      if (tipo == TVozuLibRespostaTipo::resJSON && i > 0) r += ",";
      r += texto;
    }
    if (tipo == TVozuLibRespostaTipo::resXML) return "<Items>" + r + "</Items>";
    if (tipo == TVozuLibRespostaTipo::resJSON) return "[" + r + "]";
    // The remaining format needs no wrapper: the records follow one another, told apart by their
    // numbered sections.
    return r;
  }
};

// Defines one command class per use, with the braces as the body of Execute. The body arrives as
// variadic arguments because commas outside parentheses, as in a declaration or a lambda capture,
// would otherwise split it into several macro arguments.
#define VERO_METODO(Nome, ...)          \
  class Nome : public TMetodoBoleto {   \
   public:                              \
    using TMetodoBoleto::TMetodoBoleto; \
    void Execute() override __VA_ARGS__ \
  };

// The parameter may be INI text or a file name; CarregarIniBoleto tells them apart.
VERO_METODO(TMetodoConfigurarDados, { Obj().CarregarIniBoleto(Texto(0)); })
VERO_METODO(TMetodoLimparLista, { Boleto().ListadeBoletos()->Clear(); })
VERO_METODO(TMetodoTotalTitulosLista, { Responder(IntToStr(Boleto().ListadeBoletos()->Count())); })
VERO_METODO(TMetodoImprimir, {
  TZovoVidadaVOClass& m = Motor();
  ImprimirComGanchos(Trim(Texto(0)), Booleano(1), [&] {
    // The whole list is printed as one job, so the naming per title is switched off just before
    // printing.
    m.CalcularNomeArquivoPDFIndividual = false;
    Boleto().Imprimir();
  });
})
VERO_METODO(TMetodoGerarPDF, {
  ConferirArquivoMotor();
  Boleto().GerarPDF();
})
VERO_METODO(TMetodoGerarHTML, {
  ConferirArquivoMotor();
  Boleto().GerarHTML();
})
VERO_METODO(TMetodoGerarRemessa, {
  const std::string dir = Trim(Texto(0));
  const std::string nome = Trim(Texto(2));
  // Checked before the component makes the folder.
  const std::string pasta = dir.empty() ? Boleto().DirArqRemessa : dir;
  if (!pasta.empty()) ValidarPastaComando(pasta, Config());
  const std::string arquivo = nome.empty() ? Boleto().NomeArqRemessa : nome;
  if (!arquivo.empty()) ValidarArquivoComando(JuntarCaminho(pasta, arquivo), Config());
  if (!dir.empty()) Boleto().DirArqRemessa = dir;
  if (!nome.empty()) Boleto().NomeArqRemessa = nome;
  Responder("\r\nArquivo Gerado =" + Boleto().GerarRemessa(Inteiro(1, 1)));
})
VERO_METODO(TMetodoLerRetorno, {
  const std::string dir = Trim(Texto(0));
  const std::string nome = Trim(Texto(1));
  Boleto().DirArqRetorno = dir;
  Boleto().NomeArqRetorno = nome;
  // Both names the component may read: as given, then in the folder.
  if (!nome.empty()) {
    // Both places are checked before LerRetorno opens anything, with the size limit taken from the
    // configuration.
    vero::rtl::VerificarArquivoComum(nome, TamanhoMaximoArquivo(Config().VeroRevaruz));
    vero::rtl::VerificarArquivoComum(JuntarCaminho(dir, nome), TamanhoMaximoArquivo(Config().VeroRevaruz));
  }
  Boleto().LerRetorno();
  std::string resposta;
  if (Booleano(3)) {
    // Built only on request, and after LerRetorno, because it copies what that call left in the
    // component. Without the flag the command answers with an empty text.
    TRetornoBoleto registro(TipoResposta(), TVozuLibCodificacao::codUTF8);
    registro.Processar(Boleto());
    resposta = "\r\n" + registro.GerarTexto();
  }
  Boleto().GravarRetornoIni(dir, "", false);
  if (Booleano(2)) Obj().ImprimirRelatorioRetorno(nome);
  Responder(resposta);
})
VERO_METODO(TMetodoEnviarEmail, {
  std::string para = Trim(Texto(0));
  if (para.empty()) para = EmailPrimeiroSacado();
  try {
    EnviarEmailTitulos(para);
  } catch (const std::exception& e) {
    // The prefix tells the client that the mail failed, and the original reason follows on the
    // next line.
    throw Exception(std::string("Erro ao enviar email\r\n") + e.what());
  }
  Responder(RespostaEmail());
})
VERO_METODO(TMetodoIncluirTitulos, {
  Obj().CarregarIniBoleto(Texto(0));
  const std::string acao = vero::rtl::UpperCase(Trim(Texto(1)));
  if (acao == "I") {
    // "I" prints, "P" writes the PDF and "E" mails. Any other action, or none, leaves the command
    // at loading the titles, which has already happened by this point.
    ImprimirComGanchos("", false, [&] { Boleto().Imprimir(); });
  } else if (acao == "P") {
    ConferirArquivoMotor();
    Boleto().GerarPDF();
  } else if (acao == "E") {
    // No recipient can be given here, so the mail goes to the payer of the first title.
    EnviarEmailTitulos(EmailPrimeiroSacado());
    Responder(RespostaEmail());
  }
})
VERO_METODO(TMetodoSetDiretorioArquivo, {
  const std::string dir = Trim(Texto(0));
  const std::string nome = Trim(Texto(1));
  if (!vero::rtl::DirectoryExists(dir)) throw Exception("Arquivo não encontrado.");
  TZovoVidadaVOClass& m = Motor();
  const std::string arquivo =
      !nome.empty() ? nome : (m.Filtro == TZovoVidadaVOFiltro::fiHTML ? "boleto.html" : "boleto.pdf");
  // Once saved, the folder would count as the owner's own.
  ValidarPastaComando(dir, Config());
  ValidarArquivoComando(vero::rtl::IncludeTrailingPathDelimiter(dir) + arquivo, Config());
  Cfg().DirArquivoBoleto = vero::rtl::IncludeTrailingPathDelimiter(dir);
  Config().SalvarArquivo();
  m.SetNomeArquivo(vero::rtl::IncludeTrailingPathDelimiter(dir) + arquivo);
  Obj().CalcularNomeArquivoPDFIndividual = nome.empty();
})
// Bank types from 1: no entry for the value meaning no bank.
VERO_METODO(TMetodoListaBancos, {
  std::string r;
  for (int i = 1; i < kQuantidadeTiposCobranca; ++i)
    r += (i > 1 ? "|" : "") + std::string(InfoTipoCobranca(TVozuTipoCobranca(i)).Nome.substr(3));
  Responder(r);
})
VERO_METODO(TMetodoListaCaractTitulo, {
  static constexpr std::string_view kNomes[] = {"tcSimples",  "tcVinculada",        "tcCaucionada",
                                                "tcDescontada", "tcVendor",        "tcDireta",
                                                "tcSimplesRapComReg", "tcCaucionadaRapComReg", "tcDiretaEspecial"};
  static_assert(std::size(kNomes) == size_t(TVozuCaracTitulo::tcDiretaEspecial) + 1);
  std::string r;
  for (size_t i = 0; i < std::size(kNomes); ++i) r += (i ? "|" : "") + std::string(kNomes[i].substr(2));
  Responder(r);
})
VERO_METODO(TMetodoListaOcorrencias, {
  std::string r;
  const auto nomes = NomesTipoOcorrencia();
  for (size_t i = 0; i < nomes.size(); ++i) r += (i ? "|" : "") + std::string(nomes[i].substr(2));
  Responder(r);
})
VERO_METODO(TMetodoListaOcorrenciasEX, {
  std::string r;
  const auto nomes = NomesTipoOcorrencia();
  for (size_t i = 0; i < nomes.size(); ++i)
    r += (i ? "|" : "") + IntToStr(int64_t(i)) + "-" + std::string(nomes[i].substr(2));
  Responder(r);
})
VERO_METODO(TMetodoTamNossoNumero, {
  Responder(IntToStr(Boleto().Banco()->CalculaTamanhoNossoNumero(Trim(Texto(0)), "", "")));
})
VERO_METODO(TMetodoCodigosMoraAceitos, { Responder(Boleto().Banco()->CodigosMoraAceitos()); })
VERO_METODO(TMetodoSelecionaBanco, {
  const int numero = vero::rtl::StrToIntDef(Trim(Texto(0)), 0);
  Boleto().Banco()->SetTipoCobranca(Boleto().ObterTipoCobranca(numero));
})
VERO_METODO(TMetodoMontarNossoNumero, {
  Responder(ValorDoTitulo([&](TVozuTitulo& t) { return Boleto().Banco()->FormataNossoNumero(&t); }));
})
VERO_METODO(TMetodoRetornaLinhaDigitavel, {
  Responder(ValorDoTitulo([&](TVozuTitulo& t) {
    // The typeable line is derived from the bar code, so the bar code of the same title is
    // composed first and passed in.
    return Boleto().Banco()->ComporLinhaDigitavel(Boleto().Banco()->ComporCodigoBarras(&t), &t);
  }));
})
VERO_METODO(TMetodoRetornaCodigoBarras, {
  Responder(ValorDoTitulo([&](TVozuTitulo& t) { return Boleto().Banco()->ComporCodigoBarras(&t); }));
})
VERO_METODO(TMetodoImprimirBoleto, {
  const int indice = IndiceTitulo(0, NaoIdentificado);
  ImprimirComGanchos(Trim(Texto(1)), Booleano(2), [&] {
    // This try sits inside the print hooks: the failure is reworded here, and ImprimirComGanchos
    // still runs the closing hook and puts the preview back.
    try {
      TituloDoIndice(indice)->Imprimir();
    } catch (const std::exception&) {
      throw Exception(NaoIdentificado(indice));
    }
  });
})
VERO_METODO(TMetodoGerarPDFBoleto, {
  TZovoVidadaVOClass& m = Motor();
  const bool anterior = m.CalcularNomeArquivoPDFIndividual;
  const std::string nome = PDFDoTitulo(IndiceTitulo(0, NaoIdentificado));
  m.CalcularNomeArquivoPDFIndividual = anterior;
  Responder("\r\nArquivo Gerado = " + nome);
})
VERO_METODO(TMetodoEnviarEmailBoleto, {
  const int indice = IndiceTitulo(0, NaoIdentificado);
  const std::string senha = Trim(Texto(4));
  if (indice < 0 || indice >= Boleto().ListadeBoletos()->Count()) throw Exception(NaoIdentificado(indice));
  TVozuTitulo& titulo = *Boleto().ListadeBoletos()->GetObject(indice);
  std::string para = Trim(Texto(1));
  if (para.empty()) para = titulo.Sacado()->Email;
  TZovoVidadaVOClass& m = Motor();
  if (!senha.empty() && dynamic_cast<TVidoZizaveFPDF*>(&m) == nullptr)
    throw Exception("O Metodo EnviarEmailBoleto Com Senha não funciona com o motor selecionado !");
  const std::string assunto = Trim(Texto(2)).empty() ? Cfg().EmailAssuntoBoleto : Trim(Texto(2));
  const std::vector<std::string> mensagem =
      LinhasMensagem(Trim(Texto(3)).empty() ? Cfg().EmailMensagemBoleto : Trim(Texto(3)));
  const bool anterior = m.CalcularNomeArquivoPDFIndividual;
  ConferirArquivoMotor();
  m.CalcularNomeArquivoPDFIndividual = true;
  try {
    // Assigned even when empty, so a password set by an earlier command does not carry over to
    // this mail. A non-empty one gets here only with TVidoZizaveFPDF, which was tested above.
    m.PdfSenha = senha;
    if (Boleto().MAIL() != nullptr) Boleto().MAIL()->IsHTML = Cfg().EmailFormatoHTML;
    titulo.EnviarEmail(para, assunto, &mensagem, true);
  } catch (const std::exception& e) {
    // The naming flag is put back before the new exception leaves; the line after the try does the
    // same for a successful send.
    m.CalcularNomeArquivoPDFIndividual = anterior;
    throw Exception(std::string("Erro ao enviar email\r\n") + e.what());
  }
  m.CalcularNomeArquivoPDFIndividual = anterior;
  Responder(RespostaEmail());
})
VERO_METODO(TMetodoEnviarBoleto, {
  try {
    // A missing parameter means operation 0. The conversion is inside the try, so a refused number
    // is also reported with the sending prefix.
    Boleto().Configuracoes()->WebService()->Operacao = Operacao(0, 0);
    Boleto().EnviarBoleto();
    std::vector<std::unique_ptr<TVozuLibRespostaBase>> registros;
    // One record per title in the list, not per answer, so REGISTRO2 is the second title even if
    // the first got no answer.
    for (int i = 0; i < Boleto().ListadeBoletos()->Count(); ++i) {
      auto r = std::make_unique<TRetornoRegistroWeb>(i + 1, TipoResposta(), TVozuLibCodificacao::codUTF8);
      // Null when the title has no web answer. Its record is still added, with the starting
      // values, to keep the numbering in step.
      if (const TVidoZizaveRetornoWS* web = Boleto().RetornoWebDoTitulo(i)) r->Processar(*web);
      registros.push_back(std::move(r));
    }
    Responder(GerarRespostaLista(registros));
  } catch (const std::exception& e) {
    throw Exception(std::string("Falha ao Enviar Boleto. \r\n") + e.what());
  }
})
VERO_METODO(TMetodoSetOperacaoWS, {
  try {
    // The default here is 1, where EnviarBoleto takes 0. Converting first means a refused number
    // changes neither the component nor the store.
    const TOperacao operacao = Operacao(0, 1);
    Boleto().Configuracoes()->WebService()->Operacao = operacao;
    // Stored as well as set, so that AplicarConfiguracaoBoleto brings the same operation back.
    Cfg().Operacao = static_cast<int32_t>(operacao);
    Config().SalvarArquivo();
  } catch (const std::exception&) {
    throw Exception("Código ou Operação Inválido.");
  }
})
VERO_METODO(TMetodoConsultarTitulosPorPeriodo, {
  Obj().CarregarIniBoleto(Texto(0));
  try {
    // Set after the INI has been loaded, so an operation named there cannot replace the query.
    Boleto().Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
    Boleto().EnviarBoleto();
    std::vector<std::unique_ptr<TVozuLibRespostaBase>> registros;
    // Walks the web answers and not the list of titles, since a query may return any number of
    // them. An empty result gives an empty text.
    for (int i = 0; i < Boleto().ListaRetornoWeb()->Count(); ++i) {
      auto r = std::make_unique<TRetornoRegistroWeb>(i + 1, TipoResposta(), TVozuLibCodificacao::codUTF8);
      r->Processar(*Boleto().ListaRetornoWeb()->Objects(i));
      registros.push_back(std::move(r));
    }
    Responder(GerarRespostaLista(registros));
  } catch (const std::exception& e) {
    throw Exception(std::string("Falha ao Realizar Consulta. \r\n") + e.what());
  }
})
VERO_METODO(TMetodoGerarPDFComSenha, {
  TZovoVidadaVOClass& m = MotorSelecionado();
  if (dynamic_cast<TVidoZizaveFPDF*>(&m) == nullptr)
    throw Exception("A Função GerarPDFComSenha() não funciona com o motor selecionado !");
  const std::string senha = Trim(Texto(0));
  if (senha.empty()) throw Exception("Não foi informado o parametro Senha !");
  m.PdfSenha = senha;
  const bool anterior = m.CalcularNomeArquivoPDFIndividual;
  const std::string nome = Trim(Texto(1));
  const std::string nomeAnterior = m.NomeArquivo();
  if (!nome.empty()) {
    // A name given by the client is meant literally, so the naming per title is switched off
    // before it is set.
    m.CalcularNomeArquivoPDFIndividual = false;
    m.SetNomeArquivo(nome);
  }
  try {
    ConferirArquivoMotor();
  } catch (...) {
    // A refused name is not kept for the next PDF.
    if (!nome.empty()) m.SetNomeArquivo(nomeAnterior);
    // Puts the naming flag back as well, whether or not a name was given, and passes on the
    // exception that refused the file.
    m.CalcularNomeArquivoPDFIndividual = anterior;
    throw;
  }
  Boleto().GerarPDF();
  Responder("\r\nArquivo Gerado = " + m.NomeArquivo());
  m.CalcularNomeArquivoPDFIndividual = anterior;
})
VERO_METODO(TMetodoGerarPDFBoletoComSenha, {
  TZovoVidadaVOClass& m = MotorSelecionado();
  if (dynamic_cast<TVidoZizaveFPDF*>(&m) == nullptr)
    throw Exception("A Função GerarPDFBoletoComSenha() não funciona com o motor selecionado !");
  const bool anterior = m.CalcularNomeArquivoPDFIndividual;
  m.CalcularNomeArquivoPDFIndividual = Obj().CalcularNomeArquivoPDFIndividual;
  const std::string senha = Trim(Texto(1));
  if (senha.empty()) throw Exception("Não foi informado o parametro Senha !");
  m.PdfSenha = senha;
  // The answer names the title's own file.
  const std::string nome = PDFDoTitulo(IndiceTitulo(0, NaoIdentificado));
  m.CalcularNomeArquivoPDFIndividual = anterior;
  Responder("\r\nArquivo Gerado = " + nome);
})
VERO_METODO(TMetodoSetMotorBoletoRelatorio, {
  try {
    // A missing or unreadable number selects 1, the TVidoZizaveFPDF row of kMotores.
    const int motor = Inteiro(0, 1);
    TZovoVidadaVOClass* novo = CriarMotorRelatorio(motor, Boleto());
    if (novo == nullptr) throw Exception("Motor relatório inválido !");
    Cfg().TipoMotorRelatorio = motor;
    // The new engine gets its settings before TrocarMotor installs it, so the component goes on
    // with the old engine until the new one is ready.
    AplicarConfiguracaoMotor(*novo, Cfg());
    TrocarMotor(Boleto(), novo);
    // Saved last, after the swap has gone through, so the file on disk does not name an engine
    // that could not be installed.
    Config().SalvarArquivo();
  } catch (const std::exception&) {
    throw Exception("Código ou Operação Inválido.");
  }
})
VERO_METODO(TMetodoSetMargem, {
  try {
    TZovoVidadaVOClass& m = Motor();
    // Missing values become 5, 5, 4 and 3. They go to the present engine and not to the store, so
    // the next time the configuration is applied its own margins replace them.
    m.MargemInferior = Decimal(0, 5);
    m.MargemSuperior = Decimal(1, 5);
    m.MargemEsquerda = Decimal(2, 4);
    m.MargemDireita = Decimal(3, 3);
  } catch (const std::exception&) {
    throw Exception("Código ou Operação Inválido.");
  }
})
VERO_METODO(TMetodoInformarToken, {
  Obj().TokenCache = Texto(0);
  Obj().ValidadeTokenCache = vero::foundation::TextoParaDataHoraDef(Trim(Texto(1)), 0);
  Responder("\r\nOK");
})
VERO_METODO(TMetodoGerarToken, {
  std::string token;
  vero::rtl::TDateTime validade = Obj().ValidadeTokenCache;
  Boleto().GerarToken(token, validade);
  TRetornoGerarToken registro("Retorno", TipoResposta(), TVozuLibCodificacao::codUTF8);
  registro.Processar(token, validade);
  Responder("\r\n" + registro.GerarTexto());
})

#undef VERO_METODO

// Position in this table is the method's index.
constexpr TVozuMetodoDef kMetodos[] = {
    {"configurardados", &CriarMetodo<TMetodoConfigurarDados>},
    {"limparlista", &CriarMetodo<TMetodoLimparLista>},
    {"totaltituloslista", &CriarMetodo<TMetodoTotalTitulosLista>},
    {"imprimir", &CriarMetodo<TMetodoImprimir>},
    {"gerarpdf", &CriarMetodo<TMetodoGerarPDF>},
    {"gerarhtml", &CriarMetodo<TMetodoGerarHTML>},
    {"gerarremessa", &CriarMetodo<TMetodoGerarRemessa>},
    {"lerretorno", &CriarMetodo<TMetodoLerRetorno>},
    {"enviaremail", &CriarMetodo<TMetodoEnviarEmail>},
    {"incluirtitulos", &CriarMetodo<TMetodoIncluirTitulos>},
    {"setdiretorioarquivo", &CriarMetodo<TMetodoSetDiretorioArquivo>},
    {"listabancos", &CriarMetodo<TMetodoListaBancos>},
    {"listacaracttitulo", &CriarMetodo<TMetodoListaCaractTitulo>},
    {"listaocorrencias", &CriarMetodo<TMetodoListaOcorrencias>},
    {"tamnossonumero", &CriarMetodo<TMetodoTamNossoNumero>},
    {"codigosmoraaceitos", &CriarMetodo<TMetodoCodigosMoraAceitos>},
    {"selecionabanco", &CriarMetodo<TMetodoSelecionaBanco>},
    {"listaocorrenciasex", &CriarMetodo<TMetodoListaOcorrenciasEX>},
    {"montarnossonumero", &CriarMetodo<TMetodoMontarNossoNumero>},
    {"retornalinhadigitavel", &CriarMetodo<TMetodoRetornaLinhaDigitavel>},
    {"retornacodigobarras", &CriarMetodo<TMetodoRetornaCodigoBarras>},
    {"imprimirboleto", &CriarMetodo<TMetodoImprimirBoleto>},
    {"gerarpdfboleto", &CriarMetodo<TMetodoGerarPDFBoleto>},
    {"enviaremailboleto", &CriarMetodo<TMetodoEnviarEmailBoleto>},
    {"enviarboleto", &CriarMetodo<TMetodoEnviarBoleto>},
    {"setoperacaows", &CriarMetodo<TMetodoSetOperacaoWS>},
    {"consultartitulosporperiodo", &CriarMetodo<TMetodoConsultarTitulosPorPeriodo>},
    {"gerarpdfcomsenha", &CriarMetodo<TMetodoGerarPDFComSenha>},
    {"gerarpdfboletocomsenha", &CriarMetodo<TMetodoGerarPDFBoletoComSenha>},
    {"setmotorboletorelatorio", &CriarMetodo<TMetodoSetMotorBoletoRelatorio>},
    {"setmargem", &CriarMetodo<TMetodoSetMargem>},
    {"informartoken", &CriarMetodo<TMetodoInformarToken>},
    {"gerartoken", &CriarMetodo<TMetodoGerarToken>},
};
// Fails the build when a row is added or dropped without this count being changed. It does not
// notice two rows swapped, which would change their indexes.
static_assert(std::size(kMetodos) == 33);

}  // namespace

// Keeps a plain pointer to the component, which must therefore outlive this object.
TVozuObjetoBoleto::TVozuObjetoBoleto(TMonitorConfig* config, TVidoZizave& boleto)
    : TVozuObjetoDFe(config, kMetodos), fpVidoZizave(&boleto) {
  // Joins the component's authentication to the token cache. Before authenticating, the cached
  // token and its expiry are offered, whether they came from InformarToken or from an earlier
  // authentication. The lambda holds this object's address, so it is valid only while the object
  // lives.
  boleto.OnAntesAutenticar = [this](std::string& token, vero::rtl::TDateTime& validade) {
    token = TokenCache;
    validade = ValidadeTokenCache;
  };
  // Keeps what the authentication produced, so the next one starts from that token.
  boleto.OnDepoisAutenticar = [this](const std::string& token, vero::rtl::TDateTime validade) {
    TokenCache = token;
    ValidadeTokenCache = validade;
  };
}

TVozuObjetoBoleto::~TVozuObjetoBoleto() {
  // Both hooks captured this object, and the component lives on; left in place, they would be
  // called on a destroyed object at the next authentication.
  fpVidoZizave->OnAntesAutenticar = nullptr;
  fpVidoZizave->OnDepoisAutenticar = nullptr;
}

namespace {

// The fields the configuration and the component copy one to one, one row
// each, walked by both directions (CarregarIniBoleto and
// AplicarConfiguracaoBoleto). What takes a conversion, a check or an order
// stays written by hand beside the walks.
constexpr TCopiaConfig<TBoletoConfig, TVidoZizave> kCopiaBoleto[] = {
    VERO_COPIA_AMBOS(c.Nome, p.Cedente()->Nome),
    VERO_COPIA_AMBOS(c.Logradouro, p.Cedente()->Logradouro),
    VERO_COPIA_AMBOS(c.Numero, p.Cedente()->NumeroRes),
    VERO_COPIA_AMBOS(c.Bairro, p.Cedente()->Bairro),
    VERO_COPIA_AMBOS(c.Cidade, p.Cedente()->Cidade),
    VERO_COPIA_AMBOS(c.CEP, p.Cedente()->CEP),
    VERO_COPIA_AMBOS(c.Complemento, p.Cedente()->Complemento),
    VERO_COPIA_AMBOS(c.UF, p.Cedente()->UF),
    VERO_COPIA_VOLTA(c.CodigoFlash, p.Cedente()->CodigoFlash),
    VERO_COPIA_AMBOS(c.CodCedente, p.Cedente()->CodigoCedente),
    VERO_COPIA_AMBOS(c.Convenio, p.Cedente()->Convenio),
    VERO_COPIA_AMBOS(c.CodTransmissao, p.Cedente()->CodigoTransmissao),
    VERO_COPIA_AMBOS(c.DigitoAgencia, p.Cedente()->AgenciaDigito),
    VERO_COPIA_AMBOS(c.DigitoConta, p.Cedente()->ContaDigito),
    VERO_COPIA_AMBOS(c.DigitoAgenciaConta, p.Cedente()->DigitoVerificadorAgenciaConta),
    VERO_COPIA_AMBOS(c.Modalidade, p.Cedente()->Modalidade),
    VERO_COPIA_CAMPO(c.CodigoOperacao, p.Cedente()->Operacao),
    VERO_COPIA_AMBOS(c.ChavePix, p.Cedente()->PIX()->Chave),
    VERO_COPIA_AMBOS(c.KeySoftwareHouse, p.KeySoftwareHouse),
    VERO_COPIA_CAMPO(c.LerCedenteRetorno, p.LeCedenteRetorno),
    VERO_COPIA_CAMPO(c.RemoveAcentos, p.RemoveAcentosArqRemessa),
    VERO_COPIA_CAMPO(c.PrefixArqRemessa, p.PrefixArqRemessa),
    VERO_COPIA_AMBOS(c.ClientID, p.Cedente()->CedenteWS()->ClientID),
    VERO_COPIA_AMBOS(c.ClientSecret, p.Cedente()->CedenteWS()->ClientSecret),
    VERO_COPIA_AMBOS(c.KeyUser, p.Cedente()->CedenteWS()->KeyUser),
    VERO_COPIA_AMBOS(c.Scope, p.Cedente()->CedenteWS()->Scope),
    VERO_COPIA_AMBOS(c.IndicadorPix, p.Cedente()->CedenteWS()->IndicadorPix),
    VERO_COPIA_AMBOS(c.VersaoDF, p.Configuracoes()->WebService()->VersaoDF),
    VERO_COPIA_AMBOS(c.ArquivoKEY, p.Configuracoes()->WebService()->ArquivoKEY),
    VERO_COPIA_AMBOS(c.ArquivoCRT, p.Configuracoes()->WebService()->ArquivoCRT),
};

}  // namespace

// Accepts INI text or the name of an INI file, loads it into the component and then copies the
// component's state into the store. Fields the INI did not mention are copied too, with the value
// the component already had.
void TVozuObjetoBoleto::CarregarIniBoleto(const std::string& AIni) {
  TVidoZizave& b = *fpVidoZizave;
  // A name rather than INI lines: only a regular file of bounded size.
  if (AIni.find_first_of("\r\n=") == std::string::npos)
    vero::rtl::VerificarArquivoComum(Trim(AIni), TamanhoMaximoArquivo(Config()->VeroRevaruz));
  // Raised before any stored setting is touched, so an INI that cannot be read leaves the
  // configuration as it was.
  if (!b.LerTextoIni(AIni)) throw Exception("Erro ao ler arquivo de entrada ou parâmetro incorreto.");
  TBoletoConfig& c = Config()->BOLETO;
  // The one-to-one rows come first; the lines below add what needs a getter, a cast or a
  // condition. A new plain field belongs in kCopiaBoleto, where AplicarConfiguracaoBoleto walks it
  // too.
  CopiarParaConfig(kCopiaBoleto, b, c);
  const TVozuCedente& ced = *b.Cedente();
  c.CNPJCPF = ced.CNPJCPF();
  // Enums are stored by their number. AplicarConfiguracaoBoleto checks the range before it casts
  // them back.
  c.RespEmis = static_cast<int32_t>(ced.ResponEmissao);
  c.Pessoa = static_cast<int32_t>(ced.TipoInscricao());
  c.TipoChavePix = static_cast<int32_t>(ced.PIX()->TipoChavePIX);
  const TVozuWebService& ws = *b.Configuracoes()->WebService();
  c.CertificadoHTTP = ws.UseCertificateHTTP();
  // Layout 0 is not copied, so the stored layout survives an INI that leaves the engine at 0.
  // Without an engine there is nothing to read.
  if (b.ZovoVidadaVO() != nullptr && static_cast<int>(b.ZovoVidadaVO()->LayOut) > 0)
    c.Layout = static_cast<int32_t>(b.ZovoVidadaVO()->LayOut);
  // Bank and layout versions are read from the component after loading, so the store gets the bank
  // now in force and not the one configured before.
  c.Banco = static_cast<int32_t>(b.Banco()->TipoCobranca());
  // Must agree with the reading side, where AplicarConfiguracaoBoleto takes 1 as c240 and any
  // other number as c400.
  c.CNAB = static_cast<int32_t>(b.LayoutRemessa);
  c.VersaoArquivo = IntToStr(b.Banco()->LayoutVersaoArquivo());
  c.VersaoLote = IntToStr(b.Banco()->LayoutVersaoLote());
  c.Conta = ced.Conta();
  c.Agencia = ced.Agencia();
  // One save at the end writes all the fields together.
  Config()->SalvarArquivo();
}

// Prints the report of the return file just read. Form and printer are local and live for this one
// report, and the form's fields have to be set before Imprimir uses them.
void TVozuObjetoBoleto::ImprimirRelatorioRetorno(const std::string& AArquivoRetorno) {
  auto form = std::make_unique<TfrmDezeVudezoVezizezazAvu>();
  form->VidoZizave = fpVidoZizave;
  form->ArquivoRetorno = AArquivoRetorno;
  form->DirLogo = Config()->BOLETO.DirLogos;
  form->LogoEmpresa = Config()->BOLETO.LogoEmpresa;
  vero::documents::report::TRLPrinter printer(Spooler);
  // The report has a preview setting of its own and does not follow the engine's MostrarPreview.
  form->Imprimir(printer, Config()->BOLETO.MostraPreviewRelRetorno);
}

// Returns null for a number outside kMotores, leaving the error to the caller. The new engine is
// not installed here; TMetodoSetMotorBoletoRelatorio passes it to TrocarMotor.
TZovoVidadaVOClass* CriarMotorRelatorio(int motor, TVidoZizave& boleto) {
  const TMotorRelatorio* m = Motor(motor);
  return m != nullptr ? m->Criar(boleto) : nullptr;
}

// The way from the store to the component, opposite to CarregarIniBoleto. The steps are ordered:
// bank before branch and account, engine before its settings, and the tax number at the end.
void AplicarConfiguracaoBoleto(TVidoZizave& b, const TBoletoConfig& c) {
  CopiarParaComponente(kCopiaBoleto, c, b);
  TVozuCedente& ced = *b.Cedente();
  // Only 0 means an individual here; each other number is taken as a company.
  ced.SetTipoInscricao(c.Pessoa == 0 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  // The bank before the account: branch and account take its lengths.
  if (c.Banco >= 0 && c.Banco < kQuantidadeTiposCobranca) b.Banco()->SetTipoCobranca(TVozuTipoCobranca(c.Banco));
  // Set after the bank has been chosen, and left alone when empty, so the bank keeps the place of
  // payment it has.
  if (!c.LocalPagamento.empty()) b.Banco()->SetLocalPagamento(c.LocalPagamento);
  ced.SetAgencia(c.Agencia);
  ced.SetConta(c.Conta);
  // A number outside the enum is ignored and the component keeps its value. The other enum
  // settings below follow the same pattern: with LogNivel at -1, the log level stays as it was.
  if (c.TipoChavePix >= 0 && c.TipoChavePix <= static_cast<int>(TVozuPIXTipoChave::tchAleatoria))
    ced.PIX()->TipoChavePIX = TVozuPIXTipoChave(c.TipoChavePix);
  if (c.RespEmis >= 0 && c.RespEmis <= static_cast<int>(TVozuResponEmissao::tbBancoNaoReemite))
    ced.ResponEmissao = TVozuResponEmissao(c.RespEmis);
  // No range check is needed, since each number maps to one of the two layouts: 1 gives c240, the
  // rest c400.
  b.LayoutRemessa = c.CNAB == 1 ? TVozuLayoutRemessa::c240 : TVozuLayoutRemessa::c400;
  // The versions are text in the store, and empty or unreadable text is passed to the bank as 0.
  b.Banco()->SetLayoutVersaoArquivo(vero::rtl::StrToIntDef(Trim(c.VersaoArquivo), 0));
  b.Banco()->SetLayoutVersaoLote(vero::rtl::StrToIntDef(Trim(c.VersaoLote), 0));
  // Without a folder the files are the program's, never the working
  // folder's.
  const auto pasta = [](const std::string& configurada) {
    // The result ends in a delimiter in both cases, so a file name can be appended directly.
    const std::string p = PathPrograma(configurada);
    return vero::rtl::IncludeTrailingPathDelimiter(p.empty() ? PastaDoPrograma() : p);
  };
  b.DirArqRemessa = pasta(c.DirArquivoRemessa);
  b.DirArqRetorno = pasta(c.DirArquivoRetorno);
  TVozuArquivos& arq = *b.Configuracoes()->Arquivos();
  if (c.LogNivel >= 0 && c.LogNivel <= static_cast<int>(TNivelLog::logParanoico)) arq.LogNivel = TNivelLog(c.LogNivel);
  arq.PathGravarRegistro = vero::rtl::ExcludeTrailingPathDelimiter(c.PathGravarRegistro);
  // Keeps the last part alone: a setting of "logs/boleto.log" gives "boleto.log", and the folder
  // comes from PathGravarRegistro.
  arq.NomeArquivoLog = vero::rtl::ExtractFileName(c.NomeArquivoLog);
  TVozuWebService& ws = *b.Configuracoes()->WebService();
  if (c.Ambiente >= 0 && c.Ambiente <= static_cast<int>(TTipoAmbienteWS::tawsSandBox))
    ws.Ambiente = TTipoAmbienteWS(c.Ambiente);
  if (c.Operacao >= 0 && c.Operacao <= static_cast<int>(TOperacao::tpTicket)) ws.Operacao = TOperacao(c.Operacao);
  // The stored number is scaled by 1000, so 30 is passed on as 30000.
  ws.SetTimeOut(c.TimeOut * 1000);
  ws.SetUseCertificateHTTP(c.CertificadoHTTP);

  // The configured engine. A number outside the table keeps the engine the
  // component has; with none yet, the default one, so printing still works.
  const TMotorRelatorio* motor = Motor(c.TipoMotorRelatorio);
  // Null when the component has no engine yet, which the next two tests tell apart from an engine
  // of another kind.
  TZovoVidadaVOClass* atual = b.ZovoVidadaVO();
  // With an invalid number such as 7, an existing engine is kept. With none, the number comes from
  // a default-constructed configuration, which therefore has to name a row of kMotores.
  if (motor == nullptr && atual == nullptr) motor = Motor(TBoletoConfig{}.TipoMotorRelatorio);
  // An engine already of the configured kind is reused and just gets its settings again. Otherwise
  // a new one is made, and TrocarMotor frees the old one if the component owned it.
  if (motor != nullptr && (atual == nullptr || !motor->EhDoTipo(atual))) {
    atual = motor->Criar(b);
    TrocarMotor(b, atual);
  }
  // At this point atual is either the kept engine or the new one, so the settings reach whichever
  // engine the component will print with.
  AplicarConfiguracaoMotor(*atual, c);
  // Last: a tax number the validator refuses raises, and everything else is
  // in place by then.
  if (!c.CNPJCPF.empty()) ced.SetCNPJCPF(c.CNPJCPF);
}

}  // namespace vero::monitor::boleto
