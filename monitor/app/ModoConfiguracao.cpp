// Entering and leaving the configuration, and the small page routines the
// other page handlers and the loader call.

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "documents/cte/ViriZIr.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/reinf/VozuReinf.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/CodePage.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "services/gtin/VozuGTIN.h"
#include "services/ibge/VozuIBGE.h"

namespace vero::monitor {

namespace {

constexpr int kGlyphConfigurar = 11;
constexpr int kGlyphSalvar = 12;

// The document families whose components take the SSL type, in the order
// they take it.
template <class T>
void TipoSSL(TFrmVeroRevaruz& janela, std::string_view familia, vero::documents::TSSLType tipo) {
  if (T* componente = janela.Componente<T>(familia)) {
    vero::documents::TVozuDFe& dfe = *componente;
    dfe.Configuracoes().WebServices().SetSSLType(tipo);
  }
}

// The file-saving options that follow "Salvar Arquivos em Pastas Separadas".
constexpr std::string_view kOpcoesSalvar[] = {"cbxPastaMensal",    "cbxAdicionaLiteral",       "cbxEmissaoPathNFe",
                                              "cbxSalvaPathEvento", "cbxSalvarNFesProcessadas", "cbxSepararPorCNPJ",
                                              "cbxSepararporModelo"};

// The list's text of a section, "name/code/UF"; none for a section that
// names no city.
std::optional<std::string> TextoCidade(const vero::rtl::TMemIniFile& ini, const std::string& secao) {
  if (vero::rtl::StrToIntDef(secao, 0) <= 0) return std::nullopt;
  std::string nome = ini.ReadString(secao, "Nome", "");
  // Our own services file is UTF-8: only a file of the old single-byte
  // kind has its names converted.
  if (!vero::foundation::Utf8Valido(nome)) nome = vero::foundation::VozuStr(nome);
  return nome + "/" + secao + "/" + ini.ReadString(secao, "UF", "");
}

// Whether the list holds that text, without building it: the code is
// between two of its slashes, so each pair of them names a candidate.
bool CidadeNaLista(const vero::rtl::TMemIniFile& ini, const std::string& texto) {
  for (size_t i = texto.find('/'); i != std::string::npos; i = texto.find('/', i + 1)) {
    for (size_t j = texto.find('/', i + 1); j != std::string::npos; j = texto.find('/', j + 1)) {
      const std::string secao = texto.substr(i + 1, j - i - 1);
      if (!ini.SectionExists(secao)) continue;
      if (std::optional<std::string> item = TextoCidade(ini, secao); item && *item == texto) return true;
    }
  }
  return false;
}

}  // namespace

void TFrmVeroRevaruz::EntrarModoConfiguracao() {
  if (FHashSenha >= 1) {
    std::string senha;
    bool aceita = fHost.InputQuery("Configuração", "Digite a Senha de Configuração", true, senha) &&
                  vero::foundation::CalcularCRC16(vero::rtl::Trim(senha)) == static_cast<uint16_t>(FHashSenha);
    if (!aceita) {
      fHost.MessageBox("Senha inválida!!!", fCaption, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK,
                       TModalResult::mrOk);
      throw vero::rtl::Exception("Senha inválida");
    }
  }
  AnimarMenu(true);
  fControles.Obter<TPanel>("PanelScroll").SetVisible(false);
  pConfig.SetVisible(true);
  bConfig.SetText("&Salvar");
  bConfig.Aparencia.ImageIndex = kGlyphSalvar;
  bCancelar.SetVisible(true);
  btMinimizar.SetVisible(false);
  LimparRespostaTeste();
  ProcessMessages();
}

void TFrmVeroRevaruz::SairModoConfiguracao() {
  AnimarMenu(false);
  fControles.Obter<TPanel>("PanelScroll").SetVisible(false);
  pConfig.SetVisible(false);
  bConfig.SetText("&Configurar");
  bConfig.Aparencia.ImageIndex = kGlyphConfigurar;
  bCancelar.SetVisible(false);
  btMinimizar.SetVisible(true);
  ProcessMessages();
}

void TFrmVeroRevaruz::bConfigClick() {
  if (pConfig.Visible()) {
    try {
      SalvarConfiguracao();
    } catch (const std::exception& e) {
      fFalhaRelatada = e.what();
      throw;
    }
    SairModoConfiguracao();
    DesativarEquipamentos();
    Inicializar();
  } else {
    EntrarModoConfiguracao();
  }
}

void TFrmVeroRevaruz::bCancelarClick() {
  SairModoConfiguracao();
  DesativarEquipamentos();
  Inicializar();
}

void TFrmVeroRevaruz::rbTCPTXTClick() {
  fControles.Obter<TEdit>("gbTCP").SetEnabled(rbTCP.Checked());
  fControles.Obter<TEdit>("gbTXT").SetEnabled(rbTXT.Checked());
  cbMonitorarPasta.SetEnabled(rbTXT.Checked());
  if (rbTXT.Checked()) {
    if (edEntTXT.Text().empty()) edEntTXT.SetText("ENT.TXT");
    if (edSaiTXT.Text().empty()) edSaiTXT.SetText("SAI.TXT");
  } else {
    if (edPortaTCP.Text().empty()) edPortaTCP.SetText("3434");
    if (edTimeOutTCP.Text().empty()) edTimeOutTCP.SetText("10000");
  }
}

void TFrmVeroRevaruz::cbSenhaClick() {
  fControles.Obter<TEdit>("gbSenha").SetEnabled(cbSenha.Checked());
  if (!cbSenha.Checked()) {
    FHashSenha = -1;
    edSenha.SetText("");
  }
}

void TFrmVeroRevaruz::sbLogClick() {
  TDialogoArquivo dialogo;
  dialogo.Titulo = "Selecione o arquivo de log";
  dialogo.ExtensaoPadrao = "*.txt";
  dialogo.Filtro = "Arquivos LOG (*.txt)|*.txt";
  dialogo.PastaInicial = vero::foundation::ApplicationPath();
  std::string nome;
  if (fHost.AbrirArquivo(dialogo, nome)) edLogArq.SetText(nome);
}

void TFrmVeroRevaruz::edOnlyNumbers(char& Key) {
  if (!std::isdigit(static_cast<unsigned char>(Key)) && Key != 8 && Key != 13) Key = 0;
}

void TFrmVeroRevaruz::VozuECF1MsgAguarde(const std::string& mensagem) {
  StatusBar1.SetPanel(1, vero::rtl::StringReplace(mensagem, "\r\n", " ", vero::rtl::rfReplaceAll));
}

void TFrmVeroRevaruz::VozuECF1MsgPoucoPapel() { StatusBar1.SetPanel(1, "ATENÇAO. Pouco papel"); }

void TFrmVeroRevaruz::CarregarCidadesUF(int codigoUF) {
  if (codigoUF <= 0 || codigoUF == FUltimaUF) return;
  FUltimaUF = codigoUF;
  auto* ibge = Componente<vero::services::TVozuIBGE>("IBGE");
  auto& cidades = fControles.Obter<TComboBox>("cbxEmitCidade");
  ibge->BuscarPorUF(codigoUF);
  cidades.Items().Clear();
  cidades.SetItemIndex(-1);
  FCodigosCidades.Clear();
  for (int i = 0; i < ibge->Cidades.Count(); ++i) {
    cidades.Items().Add(ibge->Cidades[i].Municipio);
    FCodigosCidades.Add(vero::rtl::IntToStr(ibge->Cidades[i].CodMunicipio));
  }
  // Its change handler follows the selection.
  if (cidades.Items().Count() > 0) cidades.SetItemIndex(0);
}

void TFrmVeroRevaruz::CarregarCidadesUFAoFundo(int codigoUF) {
  if (codigoUF <= 0 || codigoUF == FUltimaUF) return;
  FUltimaUF = codigoUF;
  // One fetch at a time; an earlier one (another state, whose list is no
  // longer wanted) ends first.
  InterromperBuscaCidades();
  auto* principal = Componente<vero::services::TVozuIBGE>("IBGE");
  // The thread works on a component of its own, with the page's proxy and
  // time-out and the same cache file, which only the page's component writes.
  auto ibge = std::make_shared<vero::services::TVozuIBGE>();
  ibge->SetProxyHost(principal->ProxyHost());
  ibge->SetProxyPort(principal->ProxyPort());
  ibge->SetProxyUser(principal->ProxyUser());
  ibge->SetProxyPass(principal->ProxyPass());
  ibge->SetTimeOut(principal->TimeOut());
  ibge->CacheArquivo = principal->GetCacheArquivo();
  ibge->CacheDiasValidade = principal->CacheDiasValidade;
  ibge->OnGravarCache = [](vero::rtl::TStringList&, bool& tratado) { tratado = true; };
  std::shared_ptr<bool> viva = fViva;
  fIBGEBusca = ibge;
  fBuscaCidades = std::thread([this, ibge, viva, codigoUF] {
    std::vector<std::pair<std::string, int>> cidades;
    std::string erro;
    try {
      ibge->BuscarPorUF(codigoUF);
      for (int i = 0; i < ibge->Cidades.Count(); ++i)
        cidades.emplace_back(ibge->Cidades[i].Municipio, ibge->Cidades[i].CodMunicipio);
    } catch (const std::exception& e) {
      erro = e.what();
      if (erro.empty()) erro = "falha desconhecida";
    } catch (...) {
      erro = "falha desconhecida";
    }
    vero::rtl::EventLoop::Main().Post([this, viva, codigoUF, cidades = std::move(cidades), erro = std::move(erro)] {
      if (*viva) CidadesRecebidas(codigoUF, cidades, erro);
    });
  });
}

void TFrmVeroRevaruz::InterromperBuscaCidades() {
  // A server that takes the request and never answers would hold the
  // caller for the whole time-out.
  if (fIBGEBusca) fIBGEBusca->HTTPSend().Interromper();
  if (fBuscaCidades.joinable()) fBuscaCidades.join();
  fIBGEBusca.reset();
}

void TFrmVeroRevaruz::CidadesRecebidas(int codigoUF, const std::vector<std::pair<std::string, int>>& cidades,
                                       const std::string& erro) {
  // Another state was chosen meanwhile: its own list is on its way.
  if (codigoUF != FUltimaUF) return;
  if (!erro.empty()) {
    // One line: the service's text runs over several.
    vero::rtl::TStringList linhas;
    linhas.SetText(erro);
    std::string texto;
    for (int i = 0; i < linhas.Count(); ++i) {
      const std::string l = vero::rtl::Trim(linhas[i]);
      if (!l.empty()) texto += (texto.empty() ? "" : " ") + l;
    }
    // A later choice of the state on the page asks again.
    FUltimaUF = 0;
    GravarLog("Lista de cidades da UF " + vero::rtl::IntToStr(codigoUF) + " não obtida: " + texto);
    return;
  }
  auto* lista = dynamic_cast<TComboBox*>(fControles.Encontrar("cbxEmitCidade"));
  if (lista == nullptr) return;
  const std::string nome = FConfig->BOLETO.Cidade;
  lista->Items().Clear();
  lista->SetItemIndex(-1);
  FCodigosCidades.Clear();
  for (const auto& [municipio, codigo] : cidades) {
    lista->Items().Add(municipio);
    FCodigosCidades.Add(vero::rtl::IntToStr(codigo));
  }
  // The configured city, as the load chooses it.
  if (FConfig->BOLETO.CodCidade == 0 && lista->Items().IndexOf(nome) < 0) {
    lista->Items().Add(nome);
    FCodigosCidades.Add("0");
  }
  lista->SetItemIndex(lista->Items().IndexOf(nome));
  cbxEmitCidadeChange();
}

const std::vector<std::string>& TFrmVeroRevaruz::ListaCidades() {
  auto* nfse = Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
  nfse->LerIniServicos(true);
  // Every load asks for the list again; it is built anew only when the
  // component has read its services file anew.
  if (fCidadesGeracao != nfse->GeracaoIniServicos() || fCidadesDe != &nfse->IniServicos()) {
    const vero::rtl::TMemIniFile& ini = nfse->IniServicos();
    vero::rtl::TStringList secoes;
    ini.ReadSections(secoes);
    // Each text holds its own section's name, so no two compare equal and
    // any sort gives the list's own order; each is upper-cased once instead
    // of twice per comparison.
    std::vector<std::pair<std::string, std::string>> cidades;
    cidades.reserve(static_cast<size_t>(secoes.Count()));
    for (int i = 0; i < secoes.Count(); ++i) {
      if (std::optional<std::string> texto = TextoCidade(ini, secoes[i])) {
        std::string chave = vero::rtl::AnsiUpperCase(*texto);
        cidades.emplace_back(std::move(chave), std::move(*texto));
      }
    }
    std::sort(cidades.begin(), cidades.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    fCidades.clear();
    fCidades.reserve(cidades.size());
    for (auto& cidade : cidades) fCidades.push_back(std::move(cidade.second));
    fCidadesGeracao = nfse->GeracaoIniServicos();
    fCidadesDe = &nfse->IniServicos();
  }
  return fCidades;
}

void TFrmVeroRevaruz::AtualizarCidades() {
  const std::vector<std::string>& cidades = ListaCidades();
  auto& municipios = fControles.Obter<TComboBox>("cbMunicipio").Items();
  // The box ends holding the list alone; a box that already holds it is
  // left as it is (every load and the save's reload cleared and refilled
  // thousands of names).
  bool iguais = municipios.Count() == static_cast<int>(cidades.size());
  for (int i = 0; iguais && i < municipios.Count(); ++i)
    iguais = municipios[i] == cidades[static_cast<size_t>(i)] && municipios.Objects(i) == nullptr;
  if (iguais) return;
  municipios.Clear();
  for (const std::string& cidade : cidades) municipios.Add(cidade);
}

void TFrmVeroRevaruz::AtualizarCidadesAoCarregar(const std::string& cidade) {
  auto& municipio = fControles.Obter<TComboBox>("cbMunicipio");
  auto* nfse = Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
  // The services file is read now all the same: its faults show at the
  // load, and the component's settings come from it.
  nfse->LerIniServicos(true);
  // Only an empty box, or one still waiting, waits on: one that holds items
  // is compared and kept as it was.
  if (municipio.ItensAdiados() || municipio.Items().Count() == 0) {
    if (!CidadeNaLista(nfse->IniServicos(), cidade)) {
      municipio.AdiarItens([this](vero::rtl::TStringList& itens) {
        for (const std::string& c : ListaCidades()) itens.Add(c);
      });
      municipio.SetItemIndex(-1);
      return;
    }
  }
  AtualizarCidades();
  municipio.SetItemIndex(municipio.Items().IndexOf(cidade));
}

void TFrmVeroRevaruz::ValidaArquivo(std::string& resultado, const std::string& configurado,
                                    const std::string& padrao) {
  resultado = vero::rtl::Trim(configurado);
  if (!vero::rtl::FileExists(resultado)) {
    resultado = vero::foundation::ApplicationPath() + padrao;
    if (!vero::rtl::FileExists(resultado)) GravarLog("ATENÇÃO: Arquivo " + configurado + " não encontrado!!!");
  } else if (ArquivoMaisAntigo(resultado)) {
    GravarLog("ATENÇÃO: Arquivo " + vero::rtl::ExtractFileName(resultado) +
              " disponível em: " + vero::rtl::ExtractFilePath(resultado) + " está desatualizado!!!");
    resultado = vero::foundation::ApplicationPath() + vero::rtl::ExtractFileName(resultado);
  }
}

void TFrmVeroRevaruz::MostrarLogoBanco() {
  auto* boleto = Componente<vero::boleto::TVidoZizave>("BOLETO");
  vero::boleto::TVozuBanco banco(boleto);
  const int indice = fControles.Obter<TComboBox>("cbxBOLBanco").ItemIndex();
  if (indice >= 0) banco.SetTipoCobranca(static_cast<vero::boleto::TVozuTipoCobranca>(indice));
  auto& painel = fControles.Obter<TPanel>("pnLogoBanco");
  auto& logo = fControles.Obter<TImage>("imgLogoBanco");
  painel.SetText("");
  const std::string base = vero::rtl::IncludeTrailingPathDelimiter(fControles.Obter<TEdit>("deBOLDirLogo").Text()) +
                           vero::foundation::IntToStrZero(banco.Numero(), 3);
  logo.Aparencia.Arquivo.clear();
  for (const char* extensao : {".bmp", ".png"}) {
    if (vero::rtl::FileExists(base + extensao)) {
      logo.Aparencia.Arquivo = base + extensao;
      break;
    }
  }
  if (logo.Aparencia.Arquivo.empty()) painel.SetText("Sem logo");
}

void TFrmVeroRevaruz::ListarArquivosRetorno() {
  auto& lista = fControles.Obter<TListView>("lsvArqsRetorno");
  lista.Clear();
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(
      vero::rtl::IncludeTrailingPathDelimiter(fControles.Obter<TEdit>("deBolDirRetornoRel").Text()) + "*.ret",
      arquivos);
  for (const std::string& arquivo : arquivos) {
    if (arquivo == "." || arquivo == "..") continue;
    lista.Add({arquivo, {}});
  }
}

void TFrmVeroRevaruz::AplicarTipoSSL() {
  const int indice = fControles.Obter<TComboBox>("cbSSLType").ItemIndex();
  const auto tipo = static_cast<vero::documents::TSSLType>(indice < 0 ? 0 : indice);
  TipoSSL<vero::documents::nfe::TVozuNFe>(*this, "NFE", tipo);
  TipoSSL<vero::documents::cte::TViriZIr>(*this, "CTE", tipo);
  TipoSSL<vero::documents::mdfe::TVozuMDFe>(*this, "MDFE", tipo);
  TipoSSL<vero::documents::gnre::TVozuGNRE>(*this, "GNRE", tipo);
  TipoSSL<vero::documents::esocial::TZarpeSocial>(*this, "ESOCIAL", tipo);
  TipoSSL<vero::documents::reinf::TVozuReinf>(*this, "REINF", tipo);
  TipoSSL<vero::documents::bpe::TDedoVAd>(*this, "BPE", tipo);
  TipoSSL<vero::services::TVozuGTIN>(*this, "GTIN", tipo);
  TipoSSL<vero::documents::nfse::TVozuNFSeX>(*this, "NFSE", tipo);
}

void TFrmVeroRevaruz::AtualizarOpcoesSalvar() {
  const bool salvar = fControles.Obter<TCheckBox>("cbxSalvarArqs").Checked();
  for (std::string_view nome : kOpcoesSalvar) {
    auto& opcao = fControles.Obter<TCheckBox>(nome);
    opcao.SetEnabled(salvar);
    if (!salvar) opcao.SetChecked(false);
  }
}

void TFrmVeroRevaruz::LimparRespostaTeste() { fControles.Obter<TMemo>("mResposta").Clear(); }

void TFrmVeroRevaruz::MostrarRespostaTeste(const std::string& texto) {
  std::string linhas = vero::rtl::StringReplace(texto, "><", ">\r\n<", vero::rtl::rfReplaceAll);
  linhas = vero::rtl::StringReplace(linhas, "> <", ">\r\n<", vero::rtl::rfReplaceAll);
  fControles.Obter<TMemo>("mResposta").SetText(linhas);
}

}  // namespace vero::monitor
