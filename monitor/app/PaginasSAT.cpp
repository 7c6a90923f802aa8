// The SAT pages' routines and handlers: the brand catalogue, the receipt
// preparation, the buttons that work the device by hand and the fields
// that reach the component at once.

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/sat/BibliotecaSAT.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfe/ImpressoraPosNFe.h"

namespace vero::monitor {

namespace {

using namespace vero::documents::sat;
namespace fs = std::filesystem;

// Files a brand shares with others or that the device's set-up changes:
// a copy already in the destination is kept.
constexpr std::array<std::string_view, 8> kArquivosPreservados = {
    "libltdl-7.dll", "libwinpthread-1.dll", "zlib1.dll",    "iconv.dll",
    "bemasat.xml",   "gersat.conf",         "sat.ini",      "satdimep.ini",
};

// Nothing is put between the folder and "SAT", so this counts on ApplicationPath ending with a
// delimiter.
std::string CatalogoSAT() {
  return vero::foundation::ApplicationPath() + "SAT" + vero::rtl::PathDelim + "dfesat.ini";
}

// "{app}" is the program's folder; the result ends with a delimiter.
std::string PastaCatalogo(std::string pasta) {
  // The closing delimiter is removed because the catalogue writes its own after "{app}". With the
  // program in "/opt/vero/", "{app}/SAT/x" becomes "/opt/vero/SAT/x/" and not a path with a
  // doubled delimiter.
  const std::string app = vero::foundation::PathWithoutDelim(vero::foundation::ApplicationPath());
  pasta = vero::rtl::StringReplace(pasta, "{app}", app, vero::rtl::rfReplaceAll);
  // An empty folder stays empty: ConfiguraMarcaSAT reads it as "not given", and a lone delimiter
  // would point at the root instead.
  return pasta.empty() ? pasta : vero::foundation::PathWithDelim(pasta);
}

bool Preservado(const std::string& nome) {
  // Only the file's name is lowered, so entries of kArquivosPreservados must be written in lower
  // case. "ZLIB1.DLL" then matches "zlib1.dll".
  const std::string minusculo = vero::rtl::LowerCase(nome);
  for (std::string_view p : kArquivosPreservados) {
    if (minusculo == p) return true;
  }
  return false;
}

// Every file of the source into the destination with its date; a copy that
// fails is skipped.
void CopiarArquivosMarca(const std::string& origem, const std::string& destino) {
  // The error-code forms are used so that nothing throws: a source folder that cannot be opened
  // sets erro and the loop never runs. Subfolders are not entered, and the destination folder must
  // exist already.
  std::error_code erro;
  fs::directory_iterator it(vero::rtl::NativePath(origem), erro);
  for (; !erro && it != fs::directory_iterator(); it.increment(erro)) {
    // Kept apart from erro, so trouble with one file skips that file and does not end the walk
    // through the folder.
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const std::string nome = it->path().filename().string();
    const fs::path alvo = fs::path(vero::rtl::NativePath(destino)) / nome;
    // Both conditions are needed: a preserved file that is still absent from the destination is
    // copied like the others, and only later copies leave it alone.
    if (Preservado(nome) && fs::exists(alvo, e)) continue;
    if (!fs::copy_file(it->path(), alvo, fs::copy_options::overwrite_existing, e)) continue;
    // The date is set after the copy, since writing the file gives it a new one. If the source's
    // date cannot be read the copy simply keeps its own.
    const auto data = fs::last_write_time(it->path(), e);
    if (!e) fs::last_write_time(alvo, data, e);
  }
}

// The class's own name, without its namespaces.
std::string NomeClasse(const std::exception& e) {
  // typeid on the reference gives the class actually thrown, not std::exception. The demangler
  // returns a malloc'ed buffer, hence the std::free deleter, and estado 0 means success; otherwise
  // the raw type name is used.
  int estado = 0;
  std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado),
                                             std::free);
  std::string texto = estado == 0 && nome ? nome.get() : typeid(e).name();
  // Cuts after the last "::", so "vero::rtl::Exception" becomes "Exception"; a name without a
  // namespace is returned whole.
  const size_t fim = texto.rfind("::");
  return fim == std::string::npos ? texto : texto.substr(fim + 2);
}

}  // namespace

// Looks the saved brand up in the catalogue, copies its files when needed, fills library, model
// and code page on the page, and then lets ConfiguraSAT run. An empty brand is the manual choice
// and returns at once, leaving the typed fields alone.
void TFrmVeroRevaruz::ConfiguraMarcaSAT() {
  const std::string marca = FConfig->SAT.SAT.Marca;
  if (marca.empty()) return;

  const std::string catalogo = CatalogoSAT();
  if (!vero::rtl::FileExists(catalogo)) throw vero::rtl::Exception("Arquivo " + catalogo + " não encontrado");

  bool encontrada = false;
  try {
    vero::rtl::TMemIniFile ini(catalogo);
    for (int n = 1; !encontrada; ++n) {
      const std::string secao = "SAT" + std::to_string(n);
      // Sections are numbered from SAT1 without gaps: with SAT1, SAT2 and SAT4 the search ends at
      // SAT3 and SAT4 is never read.
      if (!ini.SectionExists(secao)) break;
      if (!vero::rtl::SameText(ini.ReadString(secao, "Marca", ""), marca)) continue;
      encontrada = true;

      const std::string origem = PastaCatalogo(ini.ReadString(secao, "PastaOrigem64", ""));
      const std::string destino = PastaCatalogo(ini.ReadString(secao, "PastaDestino", ""));
      const std::string biblioteca = ini.ReadString(secao, "LibWin64", "");
      // The library is looked for in the source folder unless both folders are given; then the
      // files are copied and the destination takes its place.
      std::string pasta = origem;
      if (!origem.empty() && !destino.empty()) {
        // Remembers the last brand copied, so repeated calls for it do not copy again. Going from
        // brand A to B and back to A copies A's files a second time.
        if (!vero::rtl::SameText(marca, fMarcaSATCopiada)) {
          fMarcaSATCopiada = marca;
          CopiarArquivosMarca(origem, destino);
        }
        pasta = destino;
      }
      // Stays empty when the catalogue names no library, and the library field is then cleared.
      std::string caminho;
      if (!biblioteca.empty()) {
        caminho = pasta + biblioteca;
        // A Windows name also stands for its shared-object forms.
        if (!TBibliotecaSAT::ArquivoExiste(caminho))
          throw vero::rtl::Exception("Arquivo " + caminho + " não encontrado");
      }
      // Reached only once the library is known to exist, so a missing one leaves all three fields
      // as they were. A section without the model or code page keys gets 2 and 65001.
      fControles.Obter<TEdit>("edNomeDLL").SetText(caminho);
      fControles.Obter<TComboBox>("cbxModeloSAT").SetItemIndex(ini.ReadInteger(secao, "Modelo", 2));
      fControles.Obter<TSpinEdit>("sePagCod").SetValue(ini.ReadInteger(secao, "PaginaDeCodigo", 65001));
    }
  } catch (...) {
    // ConfiguraSAT also runs on failure, with the fields as they stand, before the same exception
    // goes on to the caller.
    ConfiguraSAT();
    throw;
  }
  ConfiguraSAT();
  // Reported only after ConfiguraSAT has run, so an unknown brand still leaves the component
  // configured from the page.
  if (!encontrada)
    throw vero::rtl::Exception("Marca [" + marca + "] não encontrada no arquivo: " + catalogo);
}

void TFrmVeroRevaruz::CarregarMarcasSAT() {
  auto& combo = fControles.Obter<TComboBox>("cbSATMarca");
  // "Manual" is always inserted, so more than one item means the brands are loaded. A list with
  // "Manual" alone is built again, which gives an earlier failure another chance.
  if (combo.Items().Count() > 1) return;
  combo.Items().Clear();
  try {
    // A parser of its own: a command that saves the settings reloads the
    // pages while it runs, and must keep its own parse and answer.
    TVozuCmd cmd;
    cmd.SetComando("SAT.consultarmodelosat");
    // Without a SAT command object nothing is executed, the answer stays empty and only "Manual"
    // ends up in the list.
    if (TVozuObjeto* objeto = ObjetoComando("SAT")) objeto->Executar(cmd);
    // The brands come separated by bars: "A|B" becomes two lines and so two items.
    combo.Items().SetText(vero::rtl::StringReplace(cmd.Resposta(), "|", "\r\n", vero::rtl::rfReplaceAll));
  } catch (const std::exception&) {
    // Without a catalogue only the manual choice is left.
  }
  // Inserted after the list is filled, because SetText replaces the items. It has to be item 0:
  // AtualizaMarcaSAT takes index 0 or less as the manual choice.
  combo.Items().Insert(0, "Manual");
  const std::string& marca = FConfig->SAT.SAT.Marca;
  combo.SetText(marca.empty() ? std::string("Manual") : marca);
  // Called directly so that the visible fields and the page's validation match the brand just
  // restored.
  cbSATMarcaChange();
}

// Moves the page's choices into the receipt that will be printed. One of two receipt objects is
// filled, and extrato points to it for the system name and site common to both. Nothing happens
// without a SAT component.
void TFrmVeroRevaruz::PrepararImpressaoSAT(const std::string& NomeImpressora, bool GerarPDF) {
  auto* componente = Componente<TVozuSAT>("SAT");
  if (componente == nullptr) return;
  // Both receipt objects and the POS printer are members of TSATDoMonitor, so the component
  // registered as "SAT" must be of that class; the cast does not check it.
  auto& sat = static_cast<TSATDoMonitor&>(*componente);
  const TControles& k = fControles;
  auto marcado = [&k](const char* nome) { return k.Obter<TCheckBox>(nome).Checked(); };

  TVozuSATExtratoClass* extrato = nullptr;
  // A PDF always takes the Fortes receipt, even with cbUsarEscPos ticked. NomeImpressora is used
  // in this branch only; the other one prints through the port chosen on the page.
  if (!marcado("cbUsarEscPos") || GerarPDF) {
    TVozuSATExtratoFortes& e = sat.ExtratoFortes;
    e.SetVozuSAT(&sat);
    e.LarguraBobina = k.Obter<TSpinEdit>("seLargura").Value();
    e.SetMargemSuperior(k.Obter<TSpinEdit>("seMargemTopo").Value());
    e.SetMargemInferior(k.Obter<TSpinEdit>("seMargemFundo").Value());
    e.SetMargemEsquerda(k.Obter<TSpinEdit>("seMargemEsquerda").Value());
    e.SetMargemDireita(k.Obter<TSpinEdit>("seMargemDireita").Value());
    // A resident program would stop at a preview nobody asked for.
    e.SetMostraPreview(marcado("cbPreview") && !GerarPDF);
    e.ImprimeDescAcrescItem = marcado("cbxImprimirDescAcresItemSAT");
    e.ImprimeEmUmaLinha = marcado("cbxImprimirItem1LinhaSAT");
    e.ImprimeCodigoEan = marcado("cbxImprimirCodEANitemSAT");
    e.ImprimeQRCodeLateral = marcado("cbxQRCodeLateral");
    e.ImprimeLogoLateral = marcado("cbxLogoLateral");
    // Set on each call because the receipt object outlives it: after a PDF, the next print would
    // otherwise still carry the PDF filter.
    e.Filtro = GerarPDF ? TVozuSATExtratoFiltro::fiPDF : TVozuSATExtratoFiltro::fiNenhum;
    try {
      // The logo's field sits on the document pages.
      const auto* edit = dynamic_cast<const TEdit*>(k.Encontrar("edtLogoMarcaNFCeSAT"));
      const std::string logo =
          vero::rtl::Trim(edit ? edit->Text() : ValoresPaginas().DFe.Geral.LogoMarcaNFCeSAT);
      e.LogoVisible = !logo.empty() && vero::rtl::FileExists(logo);
      if (e.LogoVisible)
        e.PictureLogo().LoadFromFile(logo);
      else
        e.PictureLogo().Clear();
      // The caller's printer wins, then the one shown in lImpressora. With both empty the receipt
      // keeps the printer it already has.
      const std::string& impressora = k.Obter<TLabel>("lImpressora").Text();
      if (!NomeImpressora.empty())
        e.SetImpressora(NomeImpressora);
      else if (!impressora.empty())
        e.SetImpressora(impressora);
    } catch (const std::exception&) {
      // A logo or printer that cannot be set leaves the receipt as it was.
    }
    extrato = &e;
  } else {
    TVozuSATExtratoESCPOS& e = sat.ExtratoESCPOS;
    e.SetVozuSAT(&sat);
    // The POS printer page, until its own routine takes it over.
    vero::monitor::nfe::AplicarConfiguracaoPosPrinter(sat.PosPrinter, ValoresPaginas().PosPrinter);
    sat.PosPrinter.SetControlePorta(ValoresPaginas().PosPrinter.ControlePorta);
    e.ImprimeDescAcrescItem = marcado("cbxImprimirDescAcresItemSAT");
    e.ImprimeEmUmaLinha = marcado("cbxImprimirItem1LinhaSAT");
    // Follows the general POS settings, so the port in this combo prevails, and precedes
    // AtivarPosPrinter, which needs the port in place.
    sat.PosPrinter.SetPorta(k.Obter<TComboBox>("cbxPorta").Text());
    const int chave = k.Obter<TRadioGroup>("rdgImprimeChave1LinhaSAT").ItemIndex();
    // Item 1 gives rSim, item 2 gives rNao; item 0 and no selection (-1) both give rAuto.
    e.ImprimeChaveEmUmaLinha = chave == 1 ? TAutoSimNao::rSim : chave == 2 ? TAutoSimNao::rNao : TAutoSimNao::rAuto;
    e.ImprimeCodigoEan = marcado("cbxImprimirCodEANitemSAT");
    e.ImprimeQRCodeLateral = marcado("cbxQRCodeLateral");
    e.ImprimeLogoLateral = marcado("cbxLogoLateral");
    e.Filtro = TVozuSATExtratoFiltro::fiNenhum;
    // Activated after the settings and the port are in, so the printer opens with the values of
    // this page.
    vero::monitor::nfe::AtivarPosPrinter(sat.PosPrinter);
    e.ImprimeQRCode = true;
    extrato = &e;
  }
  // The site depends on the system name: with edSH_RazaoSocial empty neither is touched, even if
  // edSH_Site is filled.
  const std::string& sistema = k.Obter<TEdit>("edSH_RazaoSocial").Text();
  if (!sistema.empty()) {
    extrato->SetSistema(sistema);
    extrato->SetSite(k.Obter<TEdit>("edSH_Site").Text());
  }
}

// Turns an exception into one line of the SAT log. An exception_ptr can only be examined by
// throwing it again, so it is rethrown and caught here; it must not be null.
void TFrmVeroRevaruz::TrataExcecaoAplicacao(std::exception_ptr erro) {
  std::string linha = "Exception";
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    // A vero::rtl::Exception with the text "x" is logged as "Exception - x". Anything not derived
    // from std::exception keeps the bare "Exception" set above.
    linha = NomeClasse(e) + " - " + vero::rtl::Trim(e.what());
  } catch (...) {
  }
  try {
    if (auto* sat = Componente<TVozuSAT>("SAT")) sat->GravarLog(linha);
  } catch (...) {
    // The SAT log must not take the exception handler down with it.
  }
}

void TFrmVeroRevaruz::AtualizaMarcaSAT() {
  const auto& marca = fControles.Obter<TComboBox>("cbSATMarca");
  // An empty list, no selection and item 0 all count as manual. For a listed brand the library,
  // model and code page fields are hidden, as ConfiguraMarcaSAT fills them from the catalogue.
  const bool manual = marca.Items().Count() == 0 || marca.ItemIndex() <= 0;
  for (const char* nome :
       {"edNomeDLL", "LabelNomedll", "sbNomeDLL", "sePagCod", "LabelpagCod", "cbxModeloSAT", "labelModeloDll"}) {
    // Names that are not on the page are skipped rather than treated as an error.
    if (TControle* c = fControles.Encontrar(nome)) c->SetVisible(manual);
  }
}

// ---- buttons ----

void TFrmVeroRevaruz::bInicializarClick() {
  auto& sat = *Componente<TVozuSAT>("SAT");
  auto& botao = fControles.Obter<TButton>("bInicializar");
  // The settings go in before the switch, since a model change is refused once the device is
  // initialised.
  ConfiguraSAT();
  try {
    // One button works both ways: the new state is the opposite of the present one.
    sat.SetInicializado(!sat.Inicializado());
  } catch (...) {
    // The caption is read from the component on failure too, so it shows the state really reached
    // before the error goes on.
    botao.SetText(sat.Inicializado() ? "DesInicializar" : "Inicializar");
    throw;
  }
  botao.SetText(sat.Inicializado() ? "DesInicializar" : "Inicializar");
}

void TFrmVeroRevaruz::btAtivarsatClick() {
  // Punctuation is dropped first, so a field holding only separators counts as empty and is
  // refused before the device is called.
  const std::string cnpj = vero::foundation::OnlyCPFCNPJAlphaNum(fControles.Obter<TEdit>("edtEmitCNPJ").Text());
  if (cnpj.empty()) throw vero::rtl::Exception("CNPJ inválido. Configure a aba \"Dados Emitente\"");
  const int uf = vero::rtl::StrToInt(fControles.Obter<TEdit>("edtCodUF").Text());
  const std::string resposta = Componente<TVozuSAT>("SAT")->AtivarSAT(1, cnpj, uf);
  // Blank answers are not shown, so the box appears only when the device returned some text.
  if (vero::foundation::TextoPreenchido(resposta))
    fHost.MessageBox(resposta, "Ativar SAT", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btConsultarStatusOPSATClick() {
  auto& sat = *Componente<TVozuSAT>("SAT");
  // The query fills the component's status, and s refers to that object, so the table must be
  // built after this call.
  sat.ConsultarStatusOperacional();
  const TVozuSATStatus& s = sat.Status();
  using vero::rtl::DateTimeToStr;
  using vero::rtl::DateToStr;
  // The order here is the order of the report. Labels are padded to one width to line the values
  // up; the certificate's two dates go without a time.
  const std::pair<const char*, std::string> linhas[] = {
      {"NSERIE.........: ", s.NSERIE},
      {"LAN_MAC........: ", s.LAN_MAC},
      {"STATUS_LAN.....: ", TVozuSATStatus::StatusLanToStr(s.STATUS_LAN)},
      {"NIVEL_BATERIA..: ", TVozuSATStatus::NivelBateriaToStr(s.NIVEL_BATERIA)},
      {"MT_TOTAL.......: ", s.MT_TOTAL},
      {"MT_USADA.......: ", s.MT_USADA},
      {"DH_ATUAL.......: ", DateTimeToStr(s.DH_ATUAL)},
      {"VER_SB.........: ", s.VER_SB},
      {"VER_LAYOUT.....: ", s.VER_LAYOUT},
      {"ULTIMO_CFe.....: ", s.ULTIMO_CFe},
      {"LISTA_INICIAL..: ", s.LISTA_INICIAL},
      {"LISTA_FINAL....: ", s.LISTA_FINAL},
      {"DH_CFe.........: ", DateTimeToStr(s.DH_CFe)},
      {"DH_ULTIMA......: ", DateTimeToStr(s.DH_ULTIMA)},
      {"CERT_EMISSAO...: ", DateToStr(s.CERT_EMISSAO)},
      {"CERT_VENCIMENTO: ", DateToStr(s.CERT_VENCIMENTO)},
      {"ESTADO_OPERACAO: ", TVozuSATStatus::EstadoOperacaoToStr(s.ESTADO_OPERACAO)},
  };
  std::string texto;
  // One text serves both log and message box, each pair on a line of its own.
  for (const auto& [rotulo, valor] : linhas) texto += rotulo + valor + "\r\n";
  GravarLog(texto);
  fHost.MessageBox(texto, "Consultar Status Operacional", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
  // Runs after the message box has returned, once the status is logged and shown.
  LerRedeSAT();
}

void TFrmVeroRevaruz::btnGerarAssinaturaSATClick() {
  auto& swh = fControles.Obter<TEdit>("edtSwHCNPJ");
  auto& emitente = fControles.Obter<TEdit>("edtEmitCNPJ");
  auto& assinatura = fControles.Obter<TEdit>("edtSwHAssinatura");
  // Returns nothing, which lets the checks below show the message and leave the handler in one
  // statement.
  auto erro = [this](const char* texto) {
    fHost.MessageBox(texto, "Erro", TMsgDlgType::mtError, TMsgDlgButtons::mbOK, TModalResult::mrOk);
  };
  if (vero::foundation::TextoVazio(swh.Text())) return erro("Informe CNPJ da Software House!");
  if (vero::foundation::TextoVazio(emitente.Text())) return erro("Informe CNPJ do Emitente!");
  // An existing signature is replaced only on an explicit yes; No and Cancel both stop here, and
  // an empty field is not asked about.
  if (!assinatura.Text().empty() &&
      fHost.MessageBox("Assinatura já existente!\r\nConfirma geração de uma nova Assinatura?", "Confirmação",
                       TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNoCancel,
                       TModalResult::mrYes) != TModalResult::mrYes) {
    return;
  }
  // Goes through the same queue as outside commands instead of calling the component. The software
  // house's number comes first and the issuer's second, both stripped of punctuation.
  FFilaComandos.Add("SAT.gerarassinaturasat(\"" + vero::foundation::OnlyCPFCNPJAlphaNum(swh.Text()) + "\",\"" +
                    vero::foundation::OnlyCPFCNPJAlphaNum(emitente.Text()) + "\")");
  // The queue is worked off at once so that FCmd holds the answer when the next line reads it.
  ProcessarFilaComandos();
  // An empty answer leaves the signature already in the field untouched.
  if (!FCmd->Resposta().empty()) assinatura.SetText(FCmd->Resposta());
}

void TFrmVeroRevaruz::btSATAssociaClick() {
  // The two numbers are joined without a separator, software house first, and go in as they stand
  // in the fields; swapping them would give a different key.
  const std::string cnpj = fControles.Obter<TEdit>("edtSwHCNPJ").Text() + fControles.Obter<TEdit>("edtEmitCNPJ").Text();
  const std::string resposta =
      Componente<TVozuSAT>("SAT")->AssociarAssinatura(cnpj, fControles.Obter<TEdit>("edtSwHAssinatura").Text());
  if (vero::foundation::TextoPreenchido(resposta))
    fHost.MessageBox(resposta, "Associar Assinatura", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
}

void TFrmVeroRevaruz::btSATConfigRedeClick() {
  auto& sat = *Componente<TVozuSAT>("SAT");
  // Must precede GetXMLString, since the XML is made from the component's Rede() and not from the
  // page.
  ConfiguraRedeSAT();
  const std::string resposta = sat.ConfigurarInterfaceDeRede(sat.Rede().GetXMLString());
  if (vero::foundation::TextoPreenchido(resposta)) {
    GravarLog(resposta);
    fHost.MessageBox(resposta, "Configurar Interface de Rede", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
  }
}

// ---- fields ----

void TFrmVeroRevaruz::cbxModeloSATChange() {
  if (auto* sat = Componente<TVozuSAT>("SAT")) {
    // Refused while the device is initialised; the page keeps the choice
    // for the next ConfiguraSAT.
    try {
      // Items from 1 up to mfe_Integrador_XML are cast to the model of the same number, so the
      // combo must follow the enumeration's order. Item 0, no selection and anything beyond the
      // last give satNenhum.
      const int item = fControles.Obter<TComboBox>("cbxModeloSAT").ItemIndex();
      sat->SetModelo(item > 0 && item <= static_cast<int>(TVozuSATModelo::mfe_Integrador_XML)
                         ? static_cast<TVozuSATModelo>(item)
                         : TVozuSATModelo::satNenhum);
    } catch (const std::exception& e) {
      GravarLog(std::string("ALERTA: ") + e.what());
    }
  }
  // Runs with or without a component, and also after a refusal, so the page's marks always follow
  // the choice on screen.
  ValidarPaginaSAT();
}

// Checkbox and code page show the same part of Config. This handler writes the flag and reads the
// page back; sePagCodChange does it the other way round, so neither field can drift from the
// other.
void TFrmVeroRevaruz::cbxUTF8Change() {
  auto* sat = Componente<TVozuSAT>("SAT");
  if (sat == nullptr) return;
  sat->Config().SetEhUTF8(fControles.Obter<TCheckBox>("cbxUTF8").Checked());
  fControles.Obter<TSpinEdit>("sePagCod").SetValue(sat->Config().PaginaDeCodigo);
}

void TFrmVeroRevaruz::sePagCodChange() {
  auto* sat = Componente<TVozuSAT>("SAT");
  if (sat == nullptr) return;
  // The cast keeps 16 bits, so the field has to stay within 0 to 65535: 65001 fits, while 65537
  // would arrive as 1.
  sat->Config().PaginaDeCodigo = static_cast<uint16_t>(fControles.Obter<TSpinEdit>("sePagCod").Value());
  // Config decides whether the new page counts as UTF-8; the box only repeats its answer.
  fControles.Obter<TCheckBox>("cbxUTF8").SetChecked(sat->Config().EhUTF8());
}

void TFrmVeroRevaruz::sfeVersaoEntChange() {
  if (auto* sat = Componente<TVozuSAT>("SAT"))
    sat->Config().infCFe_versaoDadosEnt = fControles.Obter<TFloatSpinEdit>("sfeVersaoEnt").Value();
}

// Changes only what the page shows. Files and fields of the brand wait for ConfiguraMarcaSAT,
// which reads the saved brand in FConfig and not this combo.
void TFrmVeroRevaruz::cbSATMarcaChange() {
  AtualizaMarcaSAT();
  ValidarPaginaSAT();
}

void TFrmVeroRevaruz::cbxRedeProxyChange() {
  // Item 0 and no selection both mean no proxy and switch its four fields off; what they hold is
  // kept.
  const bool usa = fControles.Obter<TComboBox>("cbxRedeProxy").ItemIndex() > 0;
  for (const char* nome : {"edRedeProxyIP", "edRedeProxyPorta", "edRedeProxyUser", "edRedeProxySenha"})
    fControles.Encontrar(nome)->SetEnabled(usa);
}

void TFrmVeroRevaruz::rgRedeTipoInterClick() {
  // Only item 1 shows the Wi-Fi group; any other index, including no selection, hides it.
  fControles.Encontrar("gbWiFi")->SetVisible(fControles.Obter<TRadioGroup>("rgRedeTipoInter").ItemIndex() == 1);
}

void TFrmVeroRevaruz::rgRedeTipoLanClick() {
  // Item 1 shows the PPPoE group and item 2 the fixed address group. Any other index hides both,
  // so the two are never visible together.
  const int item = fControles.Obter<TRadioGroup>("rgRedeTipoLan").ItemIndex();
  fControles.Encontrar("gbPPPoE")->SetVisible(item == 1);
  fControles.Encontrar("gbIPFix")->SetVisible(item == 2);
}

// The two boxes work as a pair: ticking one unticks the other and links
// its receipt.
void TFrmVeroRevaruz::cbUsarEscPosClick() {
  // Unticking is ignored. That ends the exchange when the other box's handler clears this one, and
  // it leaves the receipt linked last in place.
  if (!fControles.Obter<TCheckBox>("cbUsarEscPos").Checked()) return;
  fControles.Obter<TCheckBox>("cbUsarFortes").SetChecked(false);
  if (auto* sat = Componente<TVozuSAT>("SAT")) sat->SetExtrato(&static_cast<TSATDoMonitor*>(sat)->ExtratoESCPOS);
}

// Mirror of cbUsarEscPosClick, with the same early return. PrepararImpressaoSAT looks only at
// cbUsarEscPos, so clearing that box here is what makes it fill the Fortes receipt.
void TFrmVeroRevaruz::cbUsarFortesClick() {
  if (!fControles.Obter<TCheckBox>("cbUsarFortes").Checked()) return;
  fControles.Obter<TCheckBox>("cbUsarEscPos").SetChecked(false);
  if (auto* sat = Componente<TVozuSAT>("SAT")) sat->SetExtrato(&static_cast<TSATDoMonitor*>(sat)->ExtratoFortes);
}

void TFrmVeroRevaruz::bImpressoraClick() {
  auto& rotulo = fControles.Obter<TLabel>("lImpressora");
  const std::shared_ptr<vero::devices::ISpooler> spooler = vero::devices::SpoolerPadrao();
  const std::vector<std::string> impressoras = spooler->Impressoras();
  // The dialog opens on the printer chosen last, else on the default one.
  std::string impressora = rotulo.Text();
  // A printer that is no longer installed is not offered. The default's index is checked against
  // the list, and without a usable one the dialog opens with an empty name.
  if (std::find(impressoras.begin(), impressoras.end(), impressora) == impressoras.end()) {
    const int padrao = spooler->ImpressoraPadrao();
    impressora = padrao >= 0 && padrao < static_cast<int>(impressoras.size()) ? impressoras[padrao] : std::string();
  }
  // Refusing the dialog keeps the label, which PrepararImpressaoSAT later reads as its fallback
  // printer.
  if (!fHost.EscolherImpressora(impressoras, impressora)) return;
  rotulo.SetText(impressora);
}

// Lets through what a number mask is made of and sets any other key to 0. Points, '#', digits and
// backspace pass freely, but a comma passes only once: with "#,##0" in the field a second one is
// dropped.
void TFrmVeroRevaruz::onMascaraFormatKeyPress(const TEdit& edit, char& Key) {
  if (Key == '.') return;
  if (Key == ',') {
    if (edit.Text().find(',') != std::string::npos) Key = 0;
    return;
  }
  if (Key == '\b' || Key == '#' || (Key >= '0' && Key <= '9')) return;
  Key = 0;
}

// Connects the SAT controls to their handlers. The controls must exist beforehand, as the
// looked-up names are used without a test, and the form must outlive them, because each handler
// keeps this.
void TFrmVeroRevaruz::LigarPaginasSAT() {
  // The page marks of the SAT pages; tests may put their own hook.
  OnValidarSAT = [this] { ValidarSAT(); };
  // Adapts a method without parameters to the control's event; the sender is dropped because the
  // handlers look their controls up by name.
  auto liga = [this](const char* nome, void (TFrmVeroRevaruz::*handler)()) {
    fControles.Encontrar(nome)->OnChange = [this, handler](TControle*) { (this->*handler)(); };
  };
  auto clique = [this](const char* nome, void (TFrmVeroRevaruz::*handler)()) {
    fControles.Obter<TButton>(nome).OnClick = [this, handler](TControle*) { (this->*handler)(); };
  };
  clique("bInicializar", &TFrmVeroRevaruz::bInicializarClick);
  clique("btAtivarsat", &TFrmVeroRevaruz::btAtivarsatClick);
  clique("btConsultarStatusOPSAT", &TFrmVeroRevaruz::btConsultarStatusOPSATClick);
  clique("btnGerarAssinaturaSAT", &TFrmVeroRevaruz::btnGerarAssinaturaSATClick);
  clique("btSATAssocia", &TFrmVeroRevaruz::btSATAssociaClick);
  clique("btSATConfigRede", &TFrmVeroRevaruz::btSATConfigRedeClick);
  clique("bImpressora", &TFrmVeroRevaruz::bImpressoraClick);

  liga("cbxModeloSAT", &TFrmVeroRevaruz::cbxModeloSATChange);
  // These fields have no action of their own; a change only brings the page's validation up to
  // date.
  for (const char* nome : {"edNomeDLL", "edSATPathArqs", "edSATPathArqsCanc", "edSATPathArqsEnvio", "edtCodigoAtivacao",
                           "edtSwHAssinatura", "edtEmitCNPJ", "edtSwHCNPJ"})
    liga(nome, &TFrmVeroRevaruz::ValidarPaginaSAT);
  liga("cbxUTF8", &TFrmVeroRevaruz::cbxUTF8Change);
  liga("sePagCod", &TFrmVeroRevaruz::sePagCodChange);
  liga("sfeVersaoEnt", &TFrmVeroRevaruz::sfeVersaoEntChange);
  liga("cbSATMarca", &TFrmVeroRevaruz::cbSATMarcaChange);
  liga("cbxRedeProxy", &TFrmVeroRevaruz::cbxRedeProxyChange);
  liga("rgRedeTipoInter", &TFrmVeroRevaruz::rgRedeTipoInterClick);
  liga("rgRedeTipoLan", &TFrmVeroRevaruz::rgRedeTipoLanClick);
  liga("cbUsarEscPos", &TFrmVeroRevaruz::cbUsarEscPosClick);
  liga("cbUsarFortes", &TFrmVeroRevaruz::cbUsarFortesClick);
  // The CNPJ edits take digits only, the mask edits what a mask holds.
  for (const char* nome : {"edtEmitCNPJ", "edtSwHCNPJ"}) {
    fControles.Obter<TEdit>(nome).OnKeyPress = [this](TControle*, char& tecla) { edtCNPJContadorKeyPress(tecla); };
  }
  for (const char* nome : {"edtSATCasasMaskQtd", "edtSATMaskVUnit"}) {
    // A reference to the control itself, not to a loop variable, so the handler below may keep it
    // after the loop ends, for as long as fControles holds the control.
    auto& edit = fControles.Obter<TEdit>(nome);
    edit.OnKeyPress = [this, &edit](TControle*, char& tecla) { onMascaraFormatKeyPress(edit, tecla); };
  }

  // Everything after this needs the component, so without one the log field, the file flags and
  // the receipt hook stay unconnected. The handlers keep this plain pointer, so the component must
  // stay alive as long as they can fire.
  auto* sat = Componente<TVozuSAT>("SAT");
  if (sat == nullptr) return;
  fControles.Obter<TEdit>("edSATLog").OnChange = [this, sat](TControle* c) {
    const std::string& texto = static_cast<TEdit*>(c)->Text();
    // An empty field is passed on as empty instead of being resolved to a path in the program's
    // folder.
    sat->ArqLOG = texto.empty() ? std::string() : PathPrograma(texto);
  };
  // Each box straight into its flag of the component.
  struct TFlag {
    const char* Nome;
    void (*Aplicar)(TVozuSATConfigArquivos& a, bool v);
  };
  // Has to be static: the handlers below keep references to its entries and run long after this
  // method has returned. Month and day go through setters, the other flags are written directly.
  static constexpr TFlag kFlags[] = {
      {"cbxSATSalvarCFe", [](TVozuSATConfigArquivos& a, bool v) { a.SalvarCFe = v; }},
      {"cbxSATSalvarCFeCanc", [](TVozuSATConfigArquivos& a, bool v) { a.SalvarCFeCanc = v; }},
      {"cbxSATSalvarEnvio", [](TVozuSATConfigArquivos& a, bool v) { a.SalvarEnvio = v; }},
      {"cbxSATSepararPorCNPJ", [](TVozuSATConfigArquivos& a, bool v) { a.SepararPorCNPJ = v; }},
      {"cbxSATSepararPorMES", [](TVozuSATConfigArquivos& a, bool v) { a.SetSepararPorMes(v); }},
      {"cbxSATSepararPorANO", [](TVozuSATConfigArquivos& a, bool v) { a.SepararPorAno = v; }},
      {"cbxSATSepararPorDIA", [](TVozuSATConfigArquivos& a, bool v) { a.SetSepararPorDia(v); }},
      {"cbxSATSepararPorModelo", [](TVozuSATConfigArquivos& a, bool v) { a.SepararPorModelo = v; }},
  };
  // Taken by reference on purpose. A copy would live for one turn of the loop only, and the
  // handler's captured f would then refer to nothing.
  for (const TFlag& f : kFlags) {
    fControles.Obter<TCheckBox>(f.Nome).OnChange = [sat, &f](TControle* c) {
      f.Aplicar(sat->ConfigArquivos(), static_cast<TCheckBox*>(c)->Checked());
    };
  }
  // The cast gives null both when there is no SAT command object and when it is of another class;
  // the hook is then left unset.
  if (auto* objeto = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando("SAT"))) {
    // Lets the command object have the receipt prepared from the page's current fields, with the
    // printer and PDF choice of that call.
    objeto->OnConfiguraExtratoSAT = [this](const std::string& impressora, bool gerarPDF) {
      PrepararImpressaoSAT(impressora, gerarPDF);
    };
  }
}

}  // namespace vero::monitor
