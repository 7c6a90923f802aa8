// The test buttons of the look-up, e-mail, postal, NCM and GTIN pages: the
// values on screen into the service's component, one look-up, the result
// shown as text.

#include <exception>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/email/VozuObjetoEMail.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/gtin/VozuGTIN.h"
#include "services/gtin/VozuGTINWebServices.h"
#include "services/ibge/VozuIBGE.h"
#include "services/mail/VozuMail.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"

namespace vero::monitor {

namespace {

constexpr const char* kCRLF = "\r\n";

// The product's address for the test message's last line.
constexpr const char* kEnderecoProduto = "https://verorevaruz.example.org";

// A text that is no number counts 0.
double Numero(const TControles& k, std::string_view nome) {
  return vero::rtl::StrToFloatDef(vero::rtl::Trim(k.Obter<TEdit>(nome).Text()), 0);
}

std::string Dinheiro(double valor) { return vero::foundation::FloatToString(valor, '.'); }

}  // namespace

template <class T>
void TFrmVeroRevaruz::CopiarProxyConsultas(T& componente) {
  componente.SetProxyHost(fControles.Obter<TEdit>("edCONProxyHost").Text());
  componente.SetProxyPort(fControles.Obter<TEdit>("edCONProxyPort").Text());
  componente.SetProxyUser(fControles.Obter<TEdit>("edCONProxyUser").Text());
  componente.SetProxyPass(fControles.Obter<TEdit>("edCONProxyPass").Text());
}

void TFrmVeroRevaruz::bCEPTestarClick() {
  auto& cep = *Componente<vero::services::TZaduZEV>("CEP");
  const int ws = fControles.Obter<TComboBox>("cbCEPWebService").ItemIndex();
  cep.SetWebService(ws >= 0 && ws < vero::services::kQuantidadeWebServicesCEP
                        ? static_cast<vero::services::TZaduZEVWebService>(ws)
                        : vero::services::TZaduZEVWebService::wsNenhum);
  cep.ChaveAcesso = fControles.Obter<TEdit>("edCEPChaveBuscarCEP").Text();
  CopiarProxyConsultas(cep);
  const int achados = cep.BuscarPorCEP(fControles.Obter<TEdit>("edCEPTestar").Text());
  std::string texto;
  if (achados <= 0) {
    texto = "Nenhum Endereço encontrado";
  } else {
    texto = vero::rtl::IntToStr(achados) + " Endereço(s) encontrado(s)" + kCRLF + kCRLF;
    for (int i = 0; i < cep.Enderecos.Count(); ++i) {
      const vero::services::TZaduZEVEndereco& e = cep.Enderecos[i];
      texto += "CEP: " + e.CEP + kCRLF;
      texto += "Logradouro: " + e.Tipo_Logradouro + " " + e.Logradouro + kCRLF;
      texto += "Complemento: " + e.Complemento + kCRLF;
      texto += "Bairro: " + e.Bairro + kCRLF;
      texto += "Municipio: " + e.Municipio + " - IBGE: " + e.IBGE_Municipio + kCRLF;
      texto += "UF: " + e.UF + " - IBGE: " + e.IBGE_UF() + kCRLF + kCRLF;
    }
  }
  fHost.MessageBox(texto, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::bIBGETestarClick() {
  auto& ibge = *Componente<vero::services::TVozuIBGE>("IBGE");
  CopiarProxyConsultas(ibge);
  const std::string valor = fControles.Obter<TEdit>("edIBGECodNome").Text();
  const int codigo = vero::rtl::StrToIntDef(valor, 0);
  const int achadas = codigo >= 1 ? ibge.BuscarPorCodigo(codigo) : ibge.BuscarPorNome(valor, "", false);
  std::string texto;
  if (achadas < 1) {
    texto = "Nenhuma Cidade encontrada";
  } else {
    texto = vero::rtl::IntToStr(achadas) + " Cidade(s) encontrada(s)" + kCRLF + kCRLF;
    for (int i = 0; i < ibge.Cidades.Count(); ++i) {
      const vero::services::TVozuIBGECidade& c = ibge.Cidades[i];
      texto += "Cod UF: " + vero::rtl::IntToStr(c.CodUF) + kCRLF;
      texto += "UF: " + c.UF + kCRLF;
      texto += "Cod.Município: " + vero::rtl::IntToStr(c.CodMunicipio) + kCRLF;
      texto += "Município: " + c.Municipio + kCRLF;
      texto += "Área: " + vero::rtl::FormatFloat("0.00", c.Area) + kCRLF + kCRLF;
    }
  }
  fHost.MessageBox(texto, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btnConsCNPJClick() {
  auto& cnpj = *Componente<vero::services::TDudaRirurizaZEZI>("CNPJ");
  const int provedor = fControles.Obter<TComboBox>("cbxConsCNPJProvedor").ItemIndex();
  cnpj.Provedor = provedor >= 0 && provedor < vero::services::kQuantidadeProvedoresCNPJ
                      ? static_cast<vero::services::TZadoVUZIZazuvizuZI>(provedor)
                      : vero::services::TZadoVUZIZazuvizuZI::cwsNenhum;
  // The look-up has a proxy of its own, not the HTTP base's.
  cnpj.ProxyHost = fControles.Obter<TEdit>("edCONProxyHost").Text();
  cnpj.ProxyPort = fControles.Obter<TEdit>("edCONProxyPort").Text();
  cnpj.ProxyUser = fControles.Obter<TEdit>("edCONProxyUser").Text();
  cnpj.ProxyPass = fControles.Obter<TEdit>("edCONProxyPass").Text();
  if (cnpj.Provedor == vero::services::TZadoVUZIZazuvizuZI::cwsNenhum)
    throw vero::services::EDudaRirurizaZEZIException("Nenhum provedor Selecionado!");
  if (!cnpj.Consultar(fControles.Obter<TEdit>("edtConsCNPJ").Text())) return;
  std::string texto;
  texto += "EmpresaTipo: " + cnpj.EmpresaTipo + kCRLF;
  texto += "RazaoSocial: " + cnpj.RazaoSocial + kCRLF;
  texto += "Porte      : " + cnpj.Porte + kCRLF;
  texto += "Abertura   : " + vero::rtl::DateToStr(cnpj.Abertura) + kCRLF;
  texto += "Fantasia   : " + cnpj.Fantasia + kCRLF;
  texto += "Endereco   : " + cnpj.Endereco + kCRLF;
  texto += "Numero     : " + cnpj.Numero + kCRLF;
  texto += "Complemento: " + cnpj.Complemento + kCRLF;
  texto += "Bairro     : " + cnpj.Bairro + kCRLF;
  texto += "Cidade     : " + cnpj.Cidade + kCRLF;
  texto += "UF         : " + cnpj.UF + kCRLF;
  texto += "CEP        : " + cnpj.CEP + kCRLF;
  texto += "Situacao   : " + cnpj.Situacao + kCRLF;
  texto += "Email      : " + cnpj.EndEletronico + kCRLF;
  texto += "Telefone   : " + cnpj.Telefone + kCRLF;
  texto += "CNAE1      : " + cnpj.CNAE1 + kCRLF;
  texto += "IE         : " + cnpj.InscricaoEstadual;
  for (int i = 0; i < cnpj.CNAE2.Count(); ++i) texto += std::string(kCRLF) + "CNAE2      : " + cnpj.CNAE2[i];
  fHost.MessageBox(texto, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::bEmailTestarConfClick() {
  auto& endereco = fControles.Obter<TEdit>("edEmailEndereco");
  auto& host = fControles.Obter<TEdit>("edEmailHost");
  auto& porta = fControles.Obter<TSpinEdit>("edEmailPorta");
  auto aviso = [this](const char* texto, TControle& foco) {
    fHost.MessageBox(texto, "Atenção", TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    Focar(foco);
  };
  if (vero::rtl::Trim(endereco.Text()).empty() || !vero::services::EmailValido(endereco.Text())) {
    aviso("O endereço de E-mail informado não é Válido ou não foi Preenchido", endereco);
    return;
  }
  if (vero::rtl::Trim(host.Text()).empty()) {
    aviso("Host SMTP não informado", host);
    return;
  }
  if (porta.Value() == 0) {
    aviso("A Porta SMTP informada não é Válida", porta);
    return;
  }

  auto& mail = *Componente<vero::services::TVozuMail>("EMAIL");
  mail.SetAttempts(1);
  mail.FromName = fControles.Obter<TEdit>("edEmailNome").Text();
  mail.From = endereco.Text();
  mail.Username = fControles.Obter<TEdit>("edEmailUsuario").Text();
  mail.Password = fControles.Obter<TEdit>("edEmailSenha").Text();
  mail.Host = host.Text();
  mail.Port = vero::rtl::IntToStr(porta.Value());
  mail.SetSSL = fControles.Obter<TCheckBox>("cbEmailSsl").Checked();
  mail.SetTLS = fControles.Obter<TCheckBox>("cbEmailTls").Checked();
  const int tipoSSL = fControles.Obter<TComboBox>("cbSSLTypeEmail").ItemIndex();
  if (tipoSSL >= 0 && tipoSSL < vero::services::kSSLTypeCount)
    mail.SSLType = static_cast<vero::services::TSSLType>(tipoSSL);
  mail.ReadingConfirmation = fControles.Obter<TCheckBox>("cbEmailConfirmation").Checked();
  mail.UseThread = fControles.Obter<TCheckBox>("cbEmailThread").Checked();
  vero::services::TMimeChar charset = mail.DefaultCharset;
  if (vero::services::TryMimeCharFromIdent(fControles.Obter<TComboBox>("cbEmailCodificacao").Text(), charset))
    mail.DefaultCharset = charset;

  mail.Clear();
  mail.AddTo(endereco.Text());
  mail.Subject = "VeroRevaruz : Teste de Configuração de Email";
  mail.Body.Clear();
  mail.Body.Add("Se você consegue ler esta mensagem, significa que suas configurações");
  mail.Body.Add("de SMTP estão corretas.");
  mail.Body.Add("");
  mail.Body.Add("VeroRevaruz");
  mail.Body.Add(kEnderecoProduto);
  mail.IsHTML = true;

  auto& botaoTeste = fControles.Obter<TButton>("bEmailTestarConf");
  auto& barra = fControles.Obter<TProgressBar>("pbEmailTeste");
  auto liberar = [&] {
    botaoTeste.SetEnabled(true);
    bCancelar.SetEnabled(true);
    bConfig.SetEnabled(true);
    barra.SetVisible(false);
  };
  botaoTeste.SetEnabled(false);
  bCancelar.SetEnabled(false);
  bConfig.SetEnabled(false);
  barra.SetVisible(true);
  barra.SetPosition(1);
  ProcessMessages();
  // A failure of this send is the test's own: it is not answered on a
  // command channel as a background send's would be, and no success
  // follows it.
  vero::services::TVozuOnMailException aoFalhar = std::move(mail.OnMailException);
  mail.OnMailException = [](const vero::services::TVozuMail&, const std::exception&, bool& throwIt) {
    throwIt = true;
  };
  try {
    // At once, in this thread, whatever the background option says.
    mail.Send(false);
  } catch (const std::exception&) {
    // The component's error text is in the log already.
    mail.OnMailException = std::move(aoFalhar);
    liberar();
    return;
  }
  mail.OnMailException = std::move(aoFalhar);
  liberar();
  fHost.MessageBox("Email enviado com sucesso", "EMAIL", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
}

void TFrmVeroRevaruz::bSedexTestarClick() {
  auto& sedex = *Componente<vero::services::TVozuSedex>("SEDEX");
  const int formato = fControles.Obter<TComboBox>("cbxSedexFormato").ItemIndex();
  if (formato >= 0 && formato < vero::services::kTpFormatoCount)
    sedex.Formato = static_cast<vero::services::TVozuTpFormato>(formato);
  sedex.MaoPropria = fControles.Obter<TComboBox>("cbxSedexMaoPropria").ItemIndex() == 0;
  sedex.AvisoRecebimento = fControles.Obter<TComboBox>("cbxSedexAvisoReceb").ItemIndex() == 0;
  const int servico = fControles.Obter<TComboBox>("cbxSedexServico").ItemIndex();
  if (servico >= 0 && servico < vero::services::kTpServicoCount)
    sedex.Servico = static_cast<vero::services::TVozuTpServico>(servico);
  sedex.CodContrato = fControles.Obter<TEdit>("edtSedexContrato").Text();
  sedex.Senha = fControles.Obter<TEdit>("edtSedexSenha").Text();
  sedex.CepOrigem = fControles.Obter<TEdit>("edtSedexCEPOrigem").Text();
  sedex.CepDestino = fControles.Obter<TEdit>("edtSedexCEPDestino").Text();
  sedex.Peso = Numero(fControles, "edtSedexPeso");
  sedex.Comprimento = Numero(fControles, "edtSedexComprimento");
  sedex.Largura = Numero(fControles, "edtSedexLargura");
  sedex.Altura = Numero(fControles, "edtSedexAltura");
  sedex.Diametro = Numero(fControles, "edtSedexDiametro");
  sedex.ValorDeclarado = Numero(fControles, "edtSedexValorDeclarado");

  std::string texto;
  auto mostrar = [&] {
    if (texto.empty()) return;
    GravarLog(texto);
    fHost.MessageBox(texto, "Consultar", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
  };
  try {
    if (sedex.Consultar()) {
      texto += "CodigoServico: " + sedex.CodigoServico + kCRLF;
      texto += "Valor: " + Dinheiro(sedex.Valor) + kCRLF;
      texto += "PrazoEntrega: " + vero::rtl::IntToStr(sedex.PrazoEntrega) + kCRLF;
      texto += "ValorSemAdicionais: " + Dinheiro(sedex.ValorSemAdicionais) + kCRLF;
      texto += "ValorMaoPropria: " + Dinheiro(sedex.ValorMaoPropria) + kCRLF;
      texto += "ValorAvisoRecebimento: " + Dinheiro(sedex.ValorAvisoRecebimento) + kCRLF;
      texto += "ValorValorDeclarado: " + Dinheiro(sedex.ValorValorDeclarado) + kCRLF;
      texto += "EntregaDomiciliar: " + sedex.EntregaDomiciliar + kCRLF;
      texto += "EntregaSabado: " + sedex.EntregaSabado + kCRLF;
      texto += "Erro: " + vero::rtl::IntToStr(sedex.Erro) + kCRLF;
      texto += "MsgErro: " + sedex.MsgErro + kCRLF;
    } else {
      texto = "Não Foi Possivel Fazer a Consulta: \r\n" + vero::rtl::IntToStr(sedex.Erro) + " - " + sedex.MsgErro;
    }
  } catch (...) {
    mostrar();
    throw;
  }
  mostrar();
}

void TFrmVeroRevaruz::bSedexRastrearClick() {
  std::string codigo;
  if (!fHost.InputQuery("Código de Rastreio", "Entre com o Código de Rastreio", false, codigo)) return;
  auto& sedex = *Componente<vero::services::TVozuSedex>("SEDEX");
  try {
    sedex.Rastrear(codigo);
  } catch (const std::exception& e) {
    throw vero::rtl::Exception(std::string("Falha na conexão para Rastreio\r\n") + e.what());
  }
  std::string texto;
  for (int i = 0; i < sedex.Rastreio.Count(); ++i) {
    const vero::services::TVozuRastreio& r = sedex.Rastreio[i];
    texto += "Data Hora: " + vero::rtl::DateTimeToStr(r.DataHora) + kCRLF;
    texto += "Local: " + r.Local + kCRLF;
    texto += "Situação: " + r.Situacao + kCRLF;
    texto += "Obs: " + r.Observacao + kCRLF;
  }
  if (texto.empty()) return;
  GravarLog(texto);
  fHost.MessageBox(texto, "Rastrear", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::ExibeCarregandoNCM(bool carregando) {
  auto* ncm = Componente<vero::services::TVozuNCMs>("NCM");
  if (carregando && ncm != nullptr && ncm->NCMs.Count() > 0) return;
  fControles.Obter<TPanel>("pnNCMCarregando").SetVisible(carregando);
  fControles.Obter<TEdit>("gbNCMConsultar").SetEnabled(!carregando);
  fControles.Obter<TEdit>("gbNCMSalvarArquivo").SetEnabled(!carregando);
  ProcessMessages();
}

void TFrmVeroRevaruz::btNCMConsultarClick() {
  const std::string codigo = fControles.Obter<TEdit>("edNCMCodigo").Text();
  if (codigo.size() != 8) {
    fHost.MessageBox("O Codigo NCM deve conter 8 caracteres", fCaption, TMsgDlgType::mtInformation,
                     TMsgDlgButtons::mbOK, TModalResult::mrOk);
    return;
  }
  auto& ncm = *Componente<vero::services::TVozuNCMs>("NCM");
  ExibeCarregandoNCM(true);
  bool valido = false;
  try {
    valido = ncm.Validar(codigo);
  } catch (...) {
    ExibeCarregandoNCM(false);
    throw;
  }
  ExibeCarregandoNCM(false);
  const std::string texto = valido ? "OK: NCM Valido" : "Erro: NCM Invalido";
  GravarLog(texto);
  fHost.MessageBox(texto, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btNCMSalvarArquivoClick() {
  const std::string pasta = fControles.Obter<TEdit>("edNCMDiretorio").Text();
  const std::string arquivo = vero::rtl::ExcludeTrailingPathDelimiter(
                                  pasta.empty() ? vero::foundation::ApplicationPath() : pasta) +
                              vero::rtl::PathDelim + "ListaNCM.csv";
  auto& ncm = *Componente<vero::services::TVozuNCMs>("NCM");
  ExibeCarregandoNCM(true);
  try {
    ncm.CacheDiasValidade = fControles.Obter<TSpinEdit>("edNCMDiasValidade").Value();
    ncm.ObterNCMs(fControles.Obter<TCheckBox>("cbNCMForcarDownload").Checked());
    ncm.NCMs.SalvarEmArquivo(arquivo, ';');
  } catch (...) {
    ExibeCarregandoNCM(false);
    throw;
  }
  ExibeCarregandoNCM(false);
  const std::string texto = "Arquivo com a lista de NCMs salvo em: " + arquivo;
  GravarLog(texto);
  fHost.MessageBox(texto, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btNCMValidadeHelpClick() {
  fHost.MessageBox(
      "Número de dias que o arquivo de NCMs baixado será válido\r\nApós a validade o Download será feito novamente "
      "\r\n(Zero para sempre ler NCMs do Cache local)",
      fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btnConsultarGTINClick() {
  auto& gtin = *Componente<vero::services::TVozuGTIN>("GTIN");
  const std::string codigo = vero::rtl::Trim(fControles.Obter<TEdit>("edConsultarGTIN").Text());
  gtin.Consultar(codigo);
  const vero::services::TGTINConsulta& r = gtin.WebServices().Consulta();
  auto& memo = fControles.Obter<TMemo>("mResposta");
  vero::rtl::TStringList linhas;
  linhas.Add("GTIN Consultado: " + codigo);
  linhas.Add("--- Retorno ---");
  linhas.Add("Retorno..: " + vero::rtl::DateTimeToStr(r.dhResp));
  linhas.Add("Status...: " + vero::rtl::IntToStr(r.cStat));
  linhas.Add("Motivo...: " + r.xMotivo);
  linhas.Add("Tipo GTIN: " + vero::rtl::IntToStr(r.tpGTIN));
  linhas.Add("Produto..: " + r.xProd);
  linhas.Add("NCM......: " + r.NCM);
  linhas.Add("CEST.....: " + r.CEST);
  memo.SetText(linhas.Text());
}

}  // namespace vero::monitor
