// The field handlers of the boleto, look-up, e-mail and postal pages, the
// issuer's address look-ups, the return report, the log and watched-folder
// options of the monitor page and the NFS-e city choice; and the wiring of
// these pages' controls to them.

#include <exception>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuCedente.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "documents/core/vknConversao.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/boleto/VozuObjetoBoleto.h"
#include "monitor/email/VozuObjetoEMail.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/mail/VozuMail.h"
#include "services/sedex/VozuSedex.h"

namespace vero::monitor {

namespace {

constexpr const char* kMascaraCPF = "***.***.***-**";
constexpr const char* kMascaraCNPJ = "**.***.***/****-**";
constexpr const char* kMascaraCEP = "*****-***";

void SoDigitos(char& Key) {
  if ((Key < '0' || Key > '9') && Key != 8) Key = 0;
}

}  // namespace

void TFrmVeroRevaruz::edtBOLCNPJKeyPress(char& Key) { SoDigitos(Key); }
void TFrmVeroRevaruz::edtBOLCEPKeyPress(char& Key) { SoDigitos(Key); }

void TFrmVeroRevaruz::edtBOLCNPJChange() {
  const int pessoa = fControles.Obter<TComboBox>("cbxBOLF_J").ItemIndex();
  if (pessoa == 2) return;
  auto& edit = fControles.Obter<TEdit>("edtBOLCNPJ");
  if (edit.Text().size() > 2) {
    edit.SetText(vero::foundation::FormatarMascaraDinamica(vero::foundation::OnlyCPFCNPJAlphaNum(edit.Text()),
                                                           pessoa == 0 ? kMascaraCPF : kMascaraCNPJ));
  }
  auto& erro = fControles.Obter<TImage>("imgErrCNPJBoleto");
  erro.SetVisible(edit.Text().size() < 14 || !vero::foundation::ValidarCNPJouCPF(edit.Text()).empty());
  fControles.Obter<TButton>("sbConsultaCNPJBoleto").SetVisible(!erro.Visible() && pessoa == 1);
}

void TFrmVeroRevaruz::edtBOLCEPChange() {
  auto& edit = fControles.Obter<TEdit>("edtBOLCEP");
  if (edit.Text().size() > 5) {
    edit.SetText(vero::foundation::FormatarMascaraDinamica(vero::foundation::OnlyNumber(edit.Text()), kMascaraCEP));
  }
  auto& erro = fControles.Obter<TImage>("imgErrCEP");
  erro.SetVisible(edit.Text().size() < 9);
  fControles.Obter<TButton>("sbConsultaCEP").SetVisible(!erro.Visible());
}

void TFrmVeroRevaruz::cbxBOLF_JChange() {
  const bool fisica = fControles.Obter<TComboBox>("cbxBOLF_J").ItemIndex() == 0;
  fControles.Obter<TLabel>("lblBOLCPFCNPJ").SetText(fisica ? "C.P.F" : "C.N.P.J");
  fControles.Obter<TLabel>("lblBOLNomeRazao").SetText(fisica ? "Nome" : "Razão Social");
}

void TFrmVeroRevaruz::edtBOLRazaoSocialChange() {
  fControles.Obter<TImage>("imgErrRazaoSocial")
      .SetVisible(fControles.Obter<TEdit>("edtBOLRazaoSocial").Text().size() < 4);
}

void TFrmVeroRevaruz::edtBOLCEPExit() {
  if (!fControles.Obter<TImage>("imgErrCEP").Visible() && fControles.Obter<TEdit>("edtBOLLogradouro").Text().empty())
    fControles.Obter<TButton>("sbConsultaCEP").Click();
}

void TFrmVeroRevaruz::cbxBOLUFChange() {
  auto& uf = fControles.Obter<TComboBox>("cbxBOLUF");
  fControles.Obter<TImage>("imgErrUF").SetVisible(uf.ItemIndex() < 0);
  if (uf.ItemIndex() < 0) return;
  const int codigo = vero::documents::vknConversao::UFtoCUF(uf.Text());
  if (codigo != FUltimaUF) CidadesDaUF(codigo);
}

void TFrmVeroRevaruz::CidadesDaUF(int codigoUF) { CarregarCidadesUF(codigoUF); }

void TFrmVeroRevaruz::cbxEmitCidadeChange() {
  const int indice = fControles.Obter<TComboBox>("cbxEmitCidade").ItemIndex();
  fControles.Obter<TImage>("imgErrCidade").SetVisible(indice < 0);
  if (indice >= 0 && indice < FCodigosCidades.Count())
    fControles.Obter<TLabel>("edtBOLCodCidade").SetText(FCodigosCidades[indice]);
}

void TFrmVeroRevaruz::cbxBOLBancoChange() { MostrarLogoBanco(); }

void TFrmVeroRevaruz::cbxBolMotorRelatorioChange() {
  // The engine itself is chosen from TipoMotorRelatorio as the pages reach
  // the boleto component; here it takes the logo folder on screen.
  if (fControles.Obter<TComboBox>("cbxBolMotorRelatorio").ItemIndex() < 0) return;
  auto* boleto = Componente<vero::boleto::TVidoZizave>("BOLETO");
  if (boleto != nullptr && boleto->ZovoVidadaVO() != nullptr)
    boleto->ZovoVidadaVO()->SetDirLogo(fControles.Obter<TEdit>("deBOLDirLogo").Text());
}

namespace {

// An empty edit is accepted.
bool PastaAusente(const TEdit& edit) {
  const std::string pasta = vero::rtl::Trim(edit.Text());
  return !pasta.empty() && !vero::rtl::DirectoryExists(pasta);
}

}  // namespace

void TFrmVeroRevaruz::deBOLDirArquivoExit() {
  auto& edit = fControles.Obter<TEdit>("deBOLDirArquivo");
  if (!PastaAusente(edit)) return;
  Focar(edit);
  throw vero::rtl::Exception("Diretorio destino do Arquivo não encontrado.");
}

void TFrmVeroRevaruz::deBOLDirLogoExit() {
  auto& edit = fControles.Obter<TEdit>("deBOLDirLogo");
  if (!PastaAusente(edit)) return;
  Focar(edit);
  throw vero::rtl::Exception("Diretorio de Logos não encontrado.");
}

void TFrmVeroRevaruz::deBolDirRemessaExit() {
  auto& edit = fControles.Obter<TEdit>("deBolDirRemessa");
  if (!PastaAusente(edit)) return;
  Focar(edit);
  throw vero::rtl::Exception("Diretorio de Arquivos Remessa não encontrado.");
}

void TFrmVeroRevaruz::BOLDirRetornoExit(TEdit& Sender) {
  if (vero::rtl::Trim(Sender.Text()).empty()) return;
  if (PastaAusente(Sender)) {
    Focar(Sender);
    throw vero::rtl::Exception("Diretorio de Arquivos Retorno não encontrado.");
  }
  deBolDirRetornoRelChange();
}

void TFrmVeroRevaruz::deBolDirRetornoRelChange() { ListarArquivosRetorno(); }

void TFrmVeroRevaruz::cbCEPWebServiceChange() {
  const int indice = fControles.Obter<TComboBox>("cbCEPWebService").ItemIndex();
  if (auto* cep = Componente<vero::services::TZaduZEV>("CEP")) {
    cep->SetWebService(indice >= 0 && indice < vero::services::kQuantidadeWebServicesCEP
                           ? static_cast<vero::services::TZaduZEVWebService>(indice)
                           : vero::services::TZaduZEVWebService::wsNenhum);
  }
  fControles.Obter<TEdit>("edCEPChaveBuscarCEP").SetEnabled(indice == 1 || indice == 2);
}

void TFrmVeroRevaruz::cbxConsCNPJProvedorChange() {
  const int indice = fControles.Obter<TComboBox>("cbxConsCNPJProvedor").ItemIndex();
  if (auto* cnpj = Componente<vero::services::TDudaRirurizaZEZI>("CNPJ")) {
    cnpj->Provedor = indice >= 0 && indice < vero::services::kQuantidadeProvedoresCNPJ
                         ? static_cast<vero::services::TZadoVUZIZazuvizuZI>(indice)
                         : vero::services::TZadoVUZIZazuvizuZI::cwsNenhum;
  }
}

void TFrmVeroRevaruz::edEmailChange() { ValidarEmail(); }

void TFrmVeroRevaruz::edEmailEnderecoExit() {
  auto& edit = fControles.Obter<TEdit>("edEmailEndereco");
  const std::string endereco = vero::rtl::Trim(edit.Text());
  if (!endereco.empty() && !vero::services::EmailValido(endereco)) {
    GravarLog("O endereço de E-mail informado não é Válido");
    Focar(edit);
  }
}

void TFrmVeroRevaruz::cbxSedexFormatoChange() {
  const int indice = fControles.Obter<TComboBox>("cbxSedexFormato").ItemIndex();
  auto* sedex = Componente<vero::services::TVozuSedex>("SEDEX");
  if (sedex && indice >= 0 && indice < vero::services::kTpFormatoCount)
    sedex->Formato = static_cast<vero::services::TVozuTpFormato>(indice);
}

void TFrmVeroRevaruz::cbxSedexServicoChange() {
  const int indice = fControles.Obter<TComboBox>("cbxSedexServico").ItemIndex();
  auto* sedex = Componente<vero::services::TVozuSedex>("SEDEX");
  if (sedex && indice >= 0 && indice < vero::services::kTpServicoCount)
    sedex->Servico = static_cast<vero::services::TVozuTpServico>(indice);
}

void TFrmVeroRevaruz::cbxSedexMaoPropriaChange() {
  if (auto* sedex = Componente<vero::services::TVozuSedex>("SEDEX"))
    sedex->MaoPropria = fControles.Obter<TComboBox>("cbxSedexMaoPropria").ItemIndex() == 0;
}

void TFrmVeroRevaruz::cbxSedexAvisoRecebChange() {
  if (auto* sedex = Componente<vero::services::TVozuSedex>("SEDEX"))
    sedex->AvisoRecebimento = fControles.Obter<TComboBox>("cbxSedexAvisoReceb").ItemIndex() == 0;
}

void TFrmVeroRevaruz::sbConsultaCEPClick() {
  auto& cep = *Componente<vero::services::TZaduZEV>("CEP");
  auto& edCEP = fControles.Obter<TEdit>("edtBOLCEP");
  if (cep.BuscarPorCEP(vero::foundation::OnlyNumber(edCEP.Text())) < 1) return;
  const vero::services::TZaduZEVEndereco& e = cep.Enderecos[0];
  fControles.Obter<TEdit>("edtBOLLogradouro").SetText(vero::rtl::Trim(e.Tipo_Logradouro + " " + e.Logradouro));
  fControles.Obter<TEdit>("edtBOLBairro").SetText(e.Bairro);
  edCEP.SetText(vero::foundation::FormatarCEP(e.CEP));
  fControles.Obter<TEdit>("edtBOLComplemento").SetText(e.Complemento);
  CidadesDaUF(vero::documents::vknConversao::UFtoCUF(e.UF));
  fControles.Obter<TComboBox>("cbxBOLUF").SetText(e.UF);
  fControles.Obter<TLabel>("edtBOLCodCidade").SetText(vero::rtl::Trim(e.IBGE_Municipio));
  auto& cidades = fControles.Obter<TComboBox>("cbxEmitCidade");
  cidades.SetItemIndex(cidades.Items().IndexOf(e.Municipio));
  cbxEmitCidadeChange();
  Focar(fControles.Obter<TEdit>("edtBOLNumero"));
}

void TFrmVeroRevaruz::sbConsultaCNPJBoletoClick() {
  auto& cnpj = *Componente<vero::services::TDudaRirurizaZEZI>("CNPJ");
  cbxConsCNPJProvedorChange();
  cnpj.Usuario = fControles.Obter<TEdit>("edtConsCNPJUsuario").Text();
  cnpj.Senha = fControles.Obter<TEdit>("edtConsCNPJSenha").Text();
  if (!cnpj.Consultar(fControles.Obter<TEdit>("edtBOLCNPJ").Text())) return;
  fControles.Obter<TEdit>("edtBOLRazaoSocial").SetText(cnpj.RazaoSocial);
  fControles.Obter<TEdit>("edtBOLLogradouro").SetText(cnpj.Endereco);
  fControles.Obter<TEdit>("edtBOLNumero").SetText(cnpj.Numero);
  fControles.Obter<TEdit>("edtBOLComplemento").SetText(cnpj.Complemento);
  fControles.Obter<TEdit>("edtBOLCEP").SetText(cnpj.CEP);
  fControles.Obter<TEdit>("edtBOLBairro").SetText(cnpj.Bairro);
  CidadesDaUF(vero::documents::vknConversao::UFtoCUF(cnpj.UF));
  fControles.Obter<TComboBox>("cbxBOLUF").SetText(cnpj.UF);
  const std::string codigo = vero::rtl::Trim(cnpj.IBGE_Municipio);
  fControles.Obter<TLabel>("edtBOLCodCidade").SetText(codigo);
  auto& cidades = fControles.Obter<TComboBox>("cbxEmitCidade");
  cidades.SetItemIndex(FCodigosCidades.IndexOf(codigo));
  cbxEmitCidadeChange();
}

void TFrmVeroRevaruz::bBOLLerArqRelatorioClick() {
  auto& lista = fControles.Obter<TListView>("lsvArqsRetorno");
  if (lista.ItemIndex() < 0) {
    fHost.MessageBox("Selecione o arquivo a carregar", "Atenção", TMsgDlgType::mtError, TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
    return;
  }
  auto& boleto = *Componente<vero::boleto::TVidoZizave>("BOLETO");
  const std::string arquivo = lista.Items()[lista.ItemIndex()].Caption;
  boleto.NomeArqRetorno = vero::rtl::IncludeTrailingPathDelimiter(
                              fControles.Obter<TEdit>("deBolDirRetornoRel").Text()) +
                          arquivo;
  boleto.LerRetorno();
  auto& memo = fControles.Obter<TMemo>("mBOLRelatorio");
  vero::rtl::TStringList linhas;
  linhas.Assign(memo.Lines());
  linhas.Add("Arquivo de Retorno processado com sucesso:");
  linhas.Add("Arquivo: " + arquivo);
  linhas.Add("Beneficiario: " + boleto.Cedente()->Nome);
  linhas.Add("Total de Titulos: " + vero::foundation::IntToStrZero(boleto.QuantidadeTitulos(), 3));
  linhas.Add(" - Clique em Gerar Relatório para imprimir.");
  // One block: a window layer redraws the memo once.
  memo.SetText(linhas.Text());
  if (boleto.QuantidadeTitulos() > 0) fControles.Obter<TButton>("bBoletoRelatorioRetorno").SetEnabled(true);
}

void TFrmVeroRevaruz::bBoletoRelatorioRetornoClick() {
  auto& boleto = *Componente<vero::boleto::TVidoZizave>("BOLETO");
  if (boleto.QuantidadeTitulos() < 1) return;
  auto& lista = fControles.Obter<TListView>("lsvArqsRetorno");
  const std::string arquivo = lista.ItemIndex() >= 0 ? lista.Items()[lista.ItemIndex()].Caption : std::string();
  static_cast<boleto::TVozuObjetoBoleto*>(ObjetoComando("BOLETO"))->ImprimirRelatorioRetorno(arquivo);
}

void TFrmVeroRevaruz::cbLogChange() {
  const bool gravar = cbLog.Checked();
  // The log's labels and file button sit on the monitor page when it has
  // them.
  for (std::string_view nome : {"lblogArquivo", "lbLogMaxLinhas", "edLogArq", "sbLog", "sedLogLinhas",
                                "chkMostraLogNaTela"}) {
    if (TControle* c = fControles.Encontrar(nome)) c->SetEnabled(gravar);
  }
  if (gravar && edLogArq.Text().empty()) edLogArq.SetText("LOG.TXT");
}

void TFrmVeroRevaruz::cbMonitorarPastaChange() {
  if (!cbMonitorarPasta.Checked()) return;
  if (vero::rtl::DirectoryExists(edEntTXT.Text()) && vero::rtl::DirectoryExists(edSaiTXT.Text())) {
    const TModalResult r = fHost.MessageBox(
        "Ao ativar esta opção, TODOS os arquivos do diretório serão lidos e apagados.\r\nDeseja realmente continuar?",
        fCaption, TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo, TModalResult::mrYes);
    if (r != TModalResult::mrYes) cbMonitorarPasta.SetChecked(false);
    return;
  }
  cbMonitorarPasta.SetChecked(false);
  fHost.MessageBox("Diretorio para monitorar pasta não encontrado!\r\nVerifique os campos: Entrada, Saida.", "Atenção",
                   TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK, TModalResult::mrOk);
  Focar(edEntTXT);
}

namespace {

// The seven characters of the city code in "name/code/UF", counted from the
// end of the trimmed text; empty when the text is too short for them.
std::string CodigoDoItemMunicipio(const std::string& texto, size_t tamanho) {
  if (tamanho < 10) return {};
  return texto.substr(tamanho - 10, 7);
}

}  // namespace

bool TFrmVeroRevaruz::VerificaMunicipioNFSe() {
  auto& combo = fControles.Obter<TComboBox>("cbMunicipio");
  const std::string codigo = CodigoDoItemMunicipio(combo.Text(), vero::rtl::Trim(combo.Text()).size());
  vero::documents::nfse::TVozuNFSeX nfse(nullptr);
  bool valido = false;
  try {
    nfse.Configuracoes().Geral().SetCodigoMunicipio(vero::rtl::StrToIntDef(codigo, 0));
    valido = nfse.Configuracoes().Geral().CodigoMunicipio() > 0;
  } catch (...) {
    ValidarNFSe(nfse.Configuracoes().Geral().xProvedor());
    throw;
  }
  ValidarNFSe(nfse.Configuracoes().Geral().xProvedor());
  return valido;
}

void TFrmVeroRevaruz::cbMunicipioChange() {
  auto& combo = fControles.Obter<TComboBox>("cbMunicipio");
  const std::string texto = combo.Text();
  const size_t tamanho = vero::rtl::Trim(texto).size();
  if (!VerificaMunicipioNFSe() || tamanho < 11) return;
  fControles.Obter<TEdit>("edtNomeCidade").SetText(texto.substr(0, tamanho - 11));
  fControles.Obter<TEdit>("edtUFCidade").SetText(texto.substr(tamanho - 2, 2));
  fControles.Obter<TEdit>("edtCodigoCidade").SetText(CodigoDoItemMunicipio(texto, tamanho));
}

void TFrmVeroRevaruz::LigarPaginasServicos() {
  auto& codificacao = fControles.Obter<TComboBox>("cbEmailCodificacao").Items();
  codificacao.Clear();
  for (const vero::services::TMimeCharDef& c : vero::services::kMimeChars) codificacao.Add(std::string(c.Nome));
  for (std::string_view primeiro : {"cbxBOLTipoChavePix", "cbHttpLibBoleto", "cbSSLTypeBoleto", "cbSSLTypeEmail",
                                    "cbOperacaoBoleto", "cbxExtratoAPIBanco"})
    fControles.Obter<TComboBox>(primeiro).SetItemIndex(0);
  fControles.Obter<TButton>("bBoletoRelatorioRetorno").SetEnabled(false);
  fControles.Obter<TProgressBar>("pbEmailTeste").SetVisible(false);
  fControles.Obter<TPanel>("pnNCMCarregando").SetVisible(false);

  // A handler that raises leaves its message in the log, as the
  // application's exception handler does for every event.
  auto protegido = [this](void (TFrmVeroRevaruz::*handler)()) {
    return [this, handler](TControle*) {
      try {
        (this->*handler)();
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  };
  struct TLigacao {
    std::string_view Controle;
    void (TFrmVeroRevaruz::*Handler)();
  };
  static constexpr TLigacao kAoMudar[] = {
      {"edtBOLCNPJ", &TFrmVeroRevaruz::edtBOLCNPJChange},
      {"edtBOLCEP", &TFrmVeroRevaruz::edtBOLCEPChange},
      {"cbxBOLF_J", &TFrmVeroRevaruz::cbxBOLF_JChange},
      {"edtBOLRazaoSocial", &TFrmVeroRevaruz::edtBOLRazaoSocialChange},
      {"cbxBOLUF", &TFrmVeroRevaruz::cbxBOLUFChange},
      {"cbxEmitCidade", &TFrmVeroRevaruz::cbxEmitCidadeChange},
      {"cbxBOLBanco", &TFrmVeroRevaruz::cbxBOLBancoChange},
      {"cbxBolMotorRelatorio", &TFrmVeroRevaruz::cbxBolMotorRelatorioChange},
      {"deBolDirRetornoRel", &TFrmVeroRevaruz::deBolDirRetornoRelChange},
      {"cbCEPWebService", &TFrmVeroRevaruz::cbCEPWebServiceChange},
      {"cbxConsCNPJProvedor", &TFrmVeroRevaruz::cbxConsCNPJProvedorChange},
      {"edEmailEndereco", &TFrmVeroRevaruz::edEmailChange},
      {"edEmailHost", &TFrmVeroRevaruz::edEmailChange},
      {"edEmailNome", &TFrmVeroRevaruz::edEmailChange},
      {"edEmailPorta", &TFrmVeroRevaruz::edEmailChange},
      {"edEmailSenha", &TFrmVeroRevaruz::edEmailChange},
      {"edEmailUsuario", &TFrmVeroRevaruz::edEmailChange},
      {"cbxSedexFormato", &TFrmVeroRevaruz::cbxSedexFormatoChange},
      {"cbxSedexServico", &TFrmVeroRevaruz::cbxSedexServicoChange},
      {"cbxSedexMaoPropria", &TFrmVeroRevaruz::cbxSedexMaoPropriaChange},
      {"cbxSedexAvisoReceb", &TFrmVeroRevaruz::cbxSedexAvisoRecebChange},
      {"cbLog", &TFrmVeroRevaruz::cbLogChange},
      {"cbMonitorarPasta", &TFrmVeroRevaruz::cbMonitorarPastaChange},
      {"cbMunicipio", &TFrmVeroRevaruz::cbMunicipioChange},
  };
  static constexpr TLigacao kAoClicar[] = {
      {"bCEPTestar", &TFrmVeroRevaruz::bCEPTestarClick},
      {"bIBGETestar", &TFrmVeroRevaruz::bIBGETestarClick},
      {"btnConsCNPJ", &TFrmVeroRevaruz::btnConsCNPJClick},
      {"bEmailTestarConf", &TFrmVeroRevaruz::bEmailTestarConfClick},
      {"bSedexTestar", &TFrmVeroRevaruz::bSedexTestarClick},
      {"bSedexRastrear", &TFrmVeroRevaruz::bSedexRastrearClick},
      {"btNCMConsultar", &TFrmVeroRevaruz::btNCMConsultarClick},
      {"btNCMSalvarArquivo", &TFrmVeroRevaruz::btNCMSalvarArquivoClick},
      {"btNCMValidadeHelp", &TFrmVeroRevaruz::btNCMValidadeHelpClick},
      {"btnConsultarGTIN", &TFrmVeroRevaruz::btnConsultarGTINClick},
      {"sbConsultaCEP", &TFrmVeroRevaruz::sbConsultaCEPClick},
      {"sbConsultaCNPJBoleto", &TFrmVeroRevaruz::sbConsultaCNPJBoletoClick},
      {"bBOLLerArqRelatorio", &TFrmVeroRevaruz::bBOLLerArqRelatorioClick},
      {"bBoletoRelatorioRetorno", &TFrmVeroRevaruz::bBoletoRelatorioRetornoClick},
  };
  // Controls of other pages are wired only where those pages have them.
  for (const TLigacao& l : kAoMudar) {
    if (TControle* c = fControles.Encontrar(l.Controle)) c->OnChange = protegido(l.Handler);
  }
  for (const TLigacao& l : kAoClicar) fControles.Obter<TButton>(l.Controle).OnClick = protegido(l.Handler);
  static constexpr TLigacao kAoSair[] = {
      {"edtBOLCEP", &TFrmVeroRevaruz::edtBOLCEPExit},
      {"deBOLDirArquivo", &TFrmVeroRevaruz::deBOLDirArquivoExit},
      {"deBOLDirLogo", &TFrmVeroRevaruz::deBOLDirLogoExit},
      {"deBolDirRemessa", &TFrmVeroRevaruz::deBolDirRemessaExit},
      {"edEmailEndereco", &TFrmVeroRevaruz::edEmailEnderecoExit},
  };
  for (const TLigacao& l : kAoSair) fControles.Obter<TEdit>(l.Controle).OnExit = protegido(l.Handler);
  for (const char* nome : {"deBolDirRetorno", "deBolDirRetornoRel"}) {
    auto& edit = fControles.Obter<TEdit>(nome);
    edit.OnExit = [this, &edit](TControle*) {
      try {
        BOLDirRetornoExit(edit);
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  }
  fControles.Obter<TEdit>("edtBOLCNPJ").OnKeyPress = [](TControle*, char& tecla) { edtBOLCNPJKeyPress(tecla); };
  fControles.Obter<TEdit>("edtBOLCEP").OnKeyPress = [](TControle*, char& tecla) { edtBOLCEPKeyPress(tecla); };
}

}  // namespace vero::monitor
