#include "boleto/webservices/banks/Caixa.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

using vero::documents::TDescricaoCampo;
using vero::documents::TFormatoCampo;
using vero::documents::TVariant;
using F = vero::documents::TFormatoCampo;

namespace {

constexpr const char* cSecao = "Caixa";
constexpr const char* cServicoManutencao = "ManutencaoCobrancaBancaria/Boleto/Externo";
constexpr const char* cServicoConsulta = "ConsultaCobrancaBancaria/Boleto";

struct TEspecieCaixa {
  std::string_view Especie, Codigo;
};
constexpr TEspecieCaixa kEspecies[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

// Order matters: the longer phrases come before those they contain.
constexpr TEspecieCaixa kSituacoes[] = {
    {"EM ABERTO", "01"},           {"BAIXA POR DEVOLUCAO", "07"}, {"BAIXA POR ESTORNO", "07"},
    {"BAIXA POR PROTESTO", "13"},  {"ENVIADO AO CARTORIO", "02"}, {"LIQUIDADO NO CARTORIO", "10"},
    {"LIQUIDADO", "06"},           {"TITULO JA PAGO NO DIA", "06"},
};

std::string Maiusculas(std::string_view s) { return vero::rtl::UpperCase(std::string(s)); }

// A number the bank gave back already carries its "14".
std::string NossoNumero17(const std::string& ANossoNumero) {
  if (ANossoNumero.size() == 17) return ANossoNumero;
  return "14" + vero::foundation::PadLeft(ANossoNumero, 15, '0');
}

TVariant Data(vero::rtl::TDateTime d) { return TVariant::DataHora(d); }

// The title fields the query answer gives as they stand.
using TTituloRet = TVidoZizaveTituloRet;
using vero::documents::Membro;
constexpr TDescricaoCampo<TTituloRet> kTituloConsulta[] = {
    {.Tag = "NUMERO_DOCUMENTO", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::NumeroDocumento>()},
    {.Tag = "DATA_VENCIMENTO", .Formato = F::fcData, .Membro = vero::documents::Data<&TTituloRet::Vencimento>()},
    {.Tag = "VALOR", .Formato = F::fcDecimal2, .Membro = Membro<&TTituloRet::ValorDocumento>()},
    {.Tag = "TIPO_ESPECIE", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::EspecieDoc>()},
    {.Tag = "VALOR_ABATIMENTO", .Formato = F::fcDecimal2, .Membro = Membro<&TTituloRet::ValorAbatimento>()},
    {.Tag = "VALOR_IOF", .Formato = F::fcDecimal2, .Membro = Membro<&TTituloRet::ValorIOF>()},
    {.Tag = "IDENTIFICACAO_EMPRESA", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::SeuNumero>()},
    {.Tag = "CODIGO_BARRAS", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::CodBarras>()},
    {.Tag = "LINHA_DIGITAVEL", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::LinhaDig>()},
    {.Tag = "URL", .Formato = F::fcTexto, .Membro = Membro<&TTituloRet::URL>()},
    {.Tag = "VALOR_PAGO", .Formato = F::fcDecimal2, .Membro = Membro<&TTituloRet::ValorPago>()},
};

using TSacadoRet = TVidoZizaveSacadoRet;
constexpr TDescricaoCampo<TSacadoRet> kEnderecoPagador[] = {
    {.Tag = "LOGRADOURO", .Formato = F::fcTexto, .Membro = Membro<&TSacadoRet::Logradouro>()},
    {.Tag = "BAIRRO", .Formato = F::fcTexto, .Membro = Membro<&TSacadoRet::Bairro>()},
    {.Tag = "CIDADE", .Formato = F::fcTexto, .Membro = Membro<&TSacadoRet::Cidade>()},
    {.Tag = "UF", .Formato = F::fcTexto, .Membro = Membro<&TSacadoRet::UF>()},
    {.Tag = "CEP", .Formato = F::fcTexto, .Membro = Membro<&TSacadoRet::CEP>()},
};

}  // namespace

std::string EspecieCaixa(const std::string& AEspecie) {
  const std::string especie = Maiusculas(AEspecie);
  for (const TEspecieCaixa& e : kEspecies)
    if (e.Especie == especie) return std::string(e.Codigo);
  return "99";
}

std::string SituacaoParaCodigo(const std::string& ASituacao) {
  const std::string texto = Maiusculas(ASituacao);
  for (const TEspecieCaixa& s : kSituacoes)
    if (texto.find(s.Especie) != std::string::npos) return std::string(s.Codigo);
  return {};
}

// ---- request ----

void TBoletoW_Caixa::DefinirURL() { DefinirServicoEAction(); }

void TBoletoW_Caixa::DefinirServicoEAction() {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  Servico = cServicoManutencao;
  switch (operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
      SoapAction = OperacaoToStr(operacao);
      break;
    case TOperacao::tpConsultaDetalhe:
      Servico = cServicoConsulta;
      SoapAction = OperacaoToStr(TOperacao::tpConsulta);
      break;
    case TOperacao::tpConsulta:
      throw vero::rtl::Exception("Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe.");
    default:
      break;
  }
  WebServiceURL().URLProducao =
      LerServicoWS(cSecao, "Producao", "https://barramento.caixa.gov.br") + "/sibar/" + Servico;
}

void TBoletoW_Caixa::RootElement() {
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
  VersaoServico = pix ? "3.2" : "3.0";
  if (ws->Operacao == TOperacao::tpConsultaDetalhe) VersaoServico = "5.4";
  ws->VersaoDF = VersaoServico;
  const std::string dominio = LerServicoWS(cSecao, "Dominio", "http://caixa.gov.br");
  std::string prefixo, namespaces;
  switch (ws->Operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
      prefixo = "manutencaocobrancabancaria:";
      namespaces =
          "xmlns:manutencaocobrancabancaria=\"" + dominio + "/sibar/manutencao_cobranca_bancaria/boleto/externo\"";
      break;
    case TOperacao::tpConsultaDetalhe:
      prefixo = "consultacobrancabancaria:";
      namespaces = "xmlns:consultacobrancabancaria=\"" + dominio + "/sibar/consulta_cobranca_bancaria/boleto\"";
      break;
    default:
      break;
  }
  RootElementAbertura = prefixo + "SERVICO_ENTRADA " + namespaces + " xmlns:sib=\"" + dominio + "/sibar\"";
  RootElementFechamento = prefixo + "SERVICO_ENTRADA";
}

void TBoletoW_Caixa::DefinirNamespaces(std::string& ANamespaces) {
  ANamespaces = "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"";
}

void TBoletoW_Caixa::DefinirEnvelopeSoap() {
  const std::string dados = vero::foundation::RemoverDeclaracaoXML(DadosMsg);
  Envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + PrefixoEnvelope + ":Envelope " + Namespaces + "><" +
             PrefixoEnvelope + ":Body>" + dados + "</" + PrefixoEnvelope + ":Body></" + PrefixoEnvelope +
             ":Envelope>";
}

std::string TBoletoW_Caixa::TextoHashAutenticacao() {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  const bool completo = operacao == TOperacao::tpInclui || operacao == TOperacao::tpAltera;
  if (!completo && operacao != TOperacao::tpBaixa && operacao != TOperacao::tpConsultaDetalhe) return {};
  using vero::foundation::Poem_Zeros;
  std::string texto = Poem_Zeros(vero::rtl::StrToInt(vero::rtl::Trim(Boleto->Cedente()->CodigoCedente)), 7);
  const std::string nosso = Titulos->NossoNumero();
  texto += NossoNumero17(nosso);
  if (completo) {
    texto += vero::rtl::FormatDateTime("ddmmyyyy", Titulos->Vencimento());
    // Cents in 64 bits: the field is 15 digits wide.
    const int64_t raw = std::llabs(Titulos->ValorDocumento().Raw());
    texto += Poem_Zeros((raw + 50) / 100, 15);
  } else {
    texto += std::string(8, '0') + std::string(15, '0');
  }
  const std::string documento = vero::foundation::OnlyAlphaNum(Boleto->Cedente()->CNPJCPF());
  if (!documento.empty() && vero::foundation::OnlyNumber(documento) != documento)
    texto += vero::foundation::PadLeft(documento, 14, '0');
  else
    texto += Poem_Zeros(vero::rtl::StrToInt64(documento), 14);
  return texto;
}

std::string TBoletoW_Caixa::GerarHashAutenticacao() {
  std::string hash;
  CalcularHashEnvio(hash, TextoHashAutenticacao());
  return vero::rtl::Trim(hash);
}

void TBoletoW_Caixa::GerarHeader() {
  vero::documents::TGerador& g = Gerador();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  TOperacao operacao = ws->Operacao;
  if (operacao == TOperacao::tpConsultaDetalhe) operacao = TOperacao::tpConsulta;
  std::string usuario = Boleto->Cedente()->CedenteWS()->ClientID;
  if (usuario.empty()) usuario = LerServicoWS(cSecao, "UsuarioPadrao", "GAHSL67L");
  g.GerarGrupo("sib:HEADER");
  g.GerarCampo(F::fcTexto, "", "VERSAO", 1, 10, 1, ws->VersaoDF);
  if (Titulos != nullptr) g.GerarCampo(F::fcTexto, "", "AUTENTICACAO", 1, 64, 1, GerarHashAutenticacao());
  g.GerarCampo(F::fcTexto, "", "USUARIO_SERVICO", 1, 8, 1, usuario);
  g.GerarCampo(F::fcTexto, "", "OPERACAO", 1, 50, 1, OperacaoToStr(operacao));
  g.GerarCampo(F::fcTexto, "", "SISTEMA_ORIGEM", 1, 5, 1, "SIGCB");
  g.GerarCampo(F::fcTexto, "", "UNIDADE", 1, 4, 1, Boleto->Cedente()->Agencia());
  g.GerarCampo(F::fcTexto, "", "DATA_HORA", 14, 14, 1, vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now()));
  g.GerarGrupo("/sib:HEADER");
}

void TBoletoW_Caixa::GerarDados() {
  if (Titulos == nullptr) return;
  vero::documents::TGerador& g = Gerador();
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  const std::string& codigo = Boleto->Cedente()->CodigoCedente;
  g.GerarGrupo("DADOS");
  switch (operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera: {
      const std::string grupo = OperacaoToStr(operacao);
      g.GerarGrupo(grupo);
      g.GerarCampo(F::fcTexto, "", "CODIGO_BENEFICIARIO", 7, 7, 1, codigo);
      GerarTitulo();
      g.GerarGrupo("/" + grupo);
      break;
    }
    case TOperacao::tpBaixa:
    case TOperacao::tpConsultaDetalhe: {
      const std::string grupo = operacao == TOperacao::tpBaixa ? "BAIXA_BOLETO" : "CONSULTA_BOLETO";
      g.GerarGrupo(grupo);
      g.GerarCampo(F::fcTexto, "", "CODIGO_BENEFICIARIO", 7, 7, 1, codigo);
      g.GerarCampo(F::fcTexto, "", "NOSSO_NUMERO", 17, 17, 1, NossoNumero17(Titulos->NossoNumero()));
      g.GerarGrupo("/" + grupo);
      break;
    }
    default:
      break;
  }
  g.GerarGrupo("/DADOS");
}

void TBoletoW_Caixa::GerarTitulo() {
  vero::documents::TGerador& g = Gerador();
  TVozuTitulo* t = Titulos;
  const bool inclui = Boleto->Configuracoes()->WebService()->Operacao == TOperacao::tpInclui;
  g.GerarGrupo("TITULO");
  g.GerarCampo(F::fcTexto, "", "NOSSO_NUMERO", 17, 17, 1, NossoNumero17(t->NossoNumero()));
  if (Boleto->Cedente()->CedenteWS()->IndicadorPix) g.GerarCampo(F::fcTexto, "", "TIPO", 7, 7, 1, "HIBRIDO");
  g.GerarCampo(F::fcTexto, "", "NUMERO_DOCUMENTO", 11, 11, 1, t->NumeroDocumento);
  g.GerarCampo(F::fcData, "", "DATA_VENCIMENTO", 10, 10, 1, Data(t->Vencimento()));
  g.GerarCampo(F::fcDecimal2, "", "VALOR", 1, 15, 1, t->ValorDocumento().ToDouble());
  g.GerarCampo(F::fcTexto, "", "TIPO_ESPECIE", 2, 2, 1, EspecieCaixa(t->EspecieDoc));
  g.GerarCampo(F::fcTexto, "", "FLAG_ACEITE", 1, 1, 1, AceiteToStr(t->Aceite));
  if (inclui) g.GerarCampo(F::fcData, "", "DATA_EMISSAO", 10, 10, 1, Data(t->DataDocumento));
  GerarJuros();
  g.GerarCampo(F::fcDecimal2, "", "VALOR_ABATIMENTO", 1, 15, 1, t->ValorAbatimento.ToDouble());
  GerarPosVencimento();
  if (inclui) g.GerarCampo(F::fcTexto, "", "CODIGO_MOEDA", 2, 2, 1, "9");
  GerarPagador();
  GerarSacadorAvalista();
  GerarMulta();
  GerarDescontos();
  g.GerarCampo(F::fcDecimal2, "", "VALOR_IOF", 1, 15, 0, t->ValorIOF.ToDouble());
  g.GerarCampo(F::fcTexto, "", "IDENTIFICACAO_EMPRESA", 1, 25, 0, t->SeuNumero);
  GerarFichaCompensacao();
  GerarReciboPagador();
  GerarPagamento();
  g.GerarGrupo("/TITULO");
}

void TBoletoW_Caixa::GerarJuros() {
  vero::documents::TGerador& g = Gerador();
  TVozuTitulo* t = Titulos;
  g.GerarGrupo("JUROS_MORA");
  g.GerarCampo(F::fcTexto, "", "TIPO", 1, 20, 1, CodigoJurosToStr(t->CodigoMoraJuros));
  if (t->CodigoMoraJuros != TVozuCodigoJuros::cjIsento)
    g.GerarCampo(F::fcData, "", "DATA", 10, 10, 1, Data(t->DataMoraJuros));
  if (t->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal)
    g.GerarCampo(F::fcDecimal4, "", "PERCENTUAL", 1, 15, 1, t->ValorMoraJuros);
  else
    g.GerarCampo(F::fcDecimal2, "", "VALOR", 1, 15, 1, t->ValorMoraJuros);
  g.GerarGrupo("/JUROS_MORA");
}

void TBoletoW_Caixa::GerarPosVencimento() {
  vero::documents::TGerador& g = Gerador();
  TVozuTitulo* t = Titulos;
  g.GerarGrupo("POS_VENCIMENTO");
  if (t->CodigoNegativacao == TVozuCodigoNegativacao::cnProtestarCorrido ||
      t->CodigoNegativacao == TVozuCodigoNegativacao::cnProtestarUteis) {
    g.GerarCampo(F::fcTexto, "", "ACAO", 1, 20, 1, "PROTESTAR");
    g.GerarCampo(F::fcTexto, "", "NUMERO_DIAS", 3, 3, 1, vero::foundation::Poem_Zeros(t->DiasDeProtesto(), 3));
  } else {
    const double vencimento = std::trunc(t->Vencimento());
    const double baixa = std::trunc(t->DataBaixa);
    const int64_t dias = baixa > vencimento ? static_cast<int64_t>(baixa - vencimento) : 0;
    g.GerarCampo(F::fcTexto, "", "ACAO", 1, 20, 1, "DEVOLVER");
    g.GerarCampo(F::fcTexto, "", "NUMERO_DIAS", 3, 3, 1, vero::foundation::Poem_Zeros(dias, 3));
  }
  g.GerarGrupo("/POS_VENCIMENTO");
}

void TBoletoW_Caixa::GerarPagador() {
  vero::documents::TGerador& g = Gerador();
  TVozuSacado* s = Titulos->Sacado();
  g.GerarGrupo("PAGADOR");
  if (Boleto->Configuracoes()->WebService()->Operacao == TOperacao::tpInclui)
    g.GerarCampoCNPJCPF("", "", s->CNPJCPF, true, false);
  g.GerarCampo(F::fcTexto, "", s->Pessoa == TVozuPessoa::pFisica ? "NOME" : "RAZAO_SOCIAL", 1, 40, 1, s->NomeSacado);
  g.GerarGrupo("ENDERECO");
  g.GerarCampo(F::fcTexto, "", "LOGRADOURO", 1, 40, 1, s->Logradouro);
  g.GerarCampo(F::fcTexto, "", "BAIRRO", 1, 15, 1, s->Bairro);
  g.GerarCampo(F::fcTexto, "", "CIDADE", 1, 15, 1, s->Cidade);
  g.GerarCampo(F::fcTexto, "", "UF", 2, 2, 1, s->UF);
  g.GerarCampo(F::fcTexto, "", "CEP", 8, 8, 1, s->CEP);
  g.GerarGrupo("/ENDERECO");
  g.GerarGrupo("/PAGADOR");
}

void TBoletoW_Caixa::GerarSacadorAvalista() {
  TVozuSacadoAvalista* a = Titulos->Sacado()->SacadoAvalista();
  if (a->CNPJCPF.empty()) return;
  vero::documents::TGerador& g = Gerador();
  g.GerarGrupo("SACADOR_AVALISTA");
  g.GerarCampoCNPJCPF("", "", a->CNPJCPF, true, false);
  g.GerarCampo(F::fcTexto, "", a->Pessoa == TVozuPessoa::pFisica ? "NOME" : "RAZAO_SOCIAL", 1, 40, 1, a->NomeAvalista);
  g.GerarGrupo("/SACADOR_AVALISTA");
}

void TBoletoW_Caixa::GerarMulta() {
  TVozuTitulo* t = Titulos;
  if (!(t->PercentualMulta > 0) || t->DataMulta == 0) return;
  vero::documents::TGerador& g = Gerador();
  g.GerarGrupo("MULTA");
  g.GerarCampo(F::fcData, "", "DATA", 10, 10, 1, Data(t->DataMulta));
  if (t->MultaValorFixo)
    g.GerarCampo(F::fcDecimal2, "", "VALOR", 1, 15, 1, t->PercentualMulta);
  else
    g.GerarCampo(F::fcDecimal4, "", "PERCENTUAL", 1, 15, 1, t->PercentualMulta);
  g.GerarGrupo("/MULTA");
}

void TBoletoW_Caixa::GerarDescontos() {
  TVozuTitulo* t = Titulos;
  if (!(t->ValorDesconto > Currency())) return;
  vero::documents::TGerador& g = Gerador();
  auto desconto = [&](vero::rtl::TDateTime data, TVozuTipoDesconto tipo, Currency valor) {
    g.GerarGrupo("DESCONTO");
    g.GerarCampo(F::fcData, "", "DATA", 10, 10, 1, Data(data));
    if (static_cast<int>(tipo) == 1)
      g.GerarCampo(F::fcDecimal2, "", "VALOR", 1, 15, 1, valor.ToDouble());
    else
      g.GerarCampo(F::fcDecimal4, "", "PERCENTUAL", 1, 15, 1, valor.ToDouble());
    g.GerarGrupo("/DESCONTO");
  };
  g.GerarGrupo("DESCONTOS");
  desconto(t->DataDesconto, t->TipoDesconto, t->ValorDesconto);
  if (t->ValorDesconto2 > Currency() && !Boleto->Cedente()->CedenteWS()->IndicadorPix)
    desconto(t->DataDesconto2, t->TipoDesconto2, t->ValorDesconto2);
  g.GerarGrupo("/DESCONTOS");
}

void TBoletoW_Caixa::GerarFichaCompensacao() {
  if (Titulos->Mensagem.empty()) return;
  vero::documents::TGerador& g = Gerador();
  g.GerarGrupo("FICHA_COMPENSACAO");
  g.GerarGrupo("MENSAGENS");
  for (const std::string& linha : Titulos->Mensagem) g.GerarCampo(F::fcTexto, "", "MENSAGEM", 1, 40, 0, linha);
  g.GerarGrupo("/MENSAGENS");
  g.GerarGrupo("/FICHA_COMPENSACAO");
}

void TBoletoW_Caixa::GerarReciboPagador() {
  TVozuTitulo* t = Titulos;
  if (t->Instrucao1.empty()) return;
  vero::documents::TGerador& g = Gerador();
  g.GerarGrupo("RECIBO_PAGADOR");
  g.GerarGrupo("MENSAGENS");
  for (const std::string* linha : {&t->Instrucao1, &t->Instrucao2, &t->Instrucao3})
    if (!linha->empty()) g.GerarCampo(F::fcTexto, "", "MENSAGEM", 1, 40, 0, *linha);
  g.GerarGrupo("/MENSAGENS");
  g.GerarGrupo("/RECIBO_PAGADOR");
}

void TBoletoW_Caixa::GerarPagamento() {
  TVozuTitulo* t = Titulos;
  vero::documents::TGerador& g = Gerador();
  if (t->QtdePagamentoParcial == 0) t->QtdePagamentoParcial = 1;
  g.GerarGrupo("PAGAMENTO");
  g.GerarCampo(F::fcInteiro, "", "QUANTIDADE_PERMITIDA", 1, 2, 0, t->QtdePagamentoParcial);
  g.GerarCampo(F::fcTexto, "", "TIPO", 1, 20, 1, TipoPagamentoToStr(t->TipoPagamento));
  if (t->ValorMinPagamento > Currency() || t->ValorMaxPagamento > Currency()) {
    g.GerarCampo(F::fcDecimal2, "", "VALOR_MINIMO", 1, 15, 1, t->ValorMinPagamento.ToDouble());
    g.GerarCampo(F::fcDecimal2, "", "VALOR_MAXIMO", 1, 15, 1, t->ValorMaxPagamento.ToDouble());
  } else {
    g.GerarCampo(F::fcDecimal4, "", "PERCENTUAL_MINIMO", 1, 15, 1, t->PercentualMinPagamento.ToDouble());
    g.GerarCampo(F::fcDecimal4, "", "PERCENTUAL_MAXIMO", 1, 15, 1, t->PercentualMaxPagamento.ToDouble());
  }
  g.GerarGrupo("/PAGAMENTO");
}

// ---- answer ----

bool TRetornoEnvio_Caixa::RetornoEnvio(int AIndex) {
  SetRetWS(vero::rtl::Trim(vero::foundation::SeparaDados(RetWS(), "soapenv:Body", false, true, true)));
  return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Caixa::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  using vero::documents::TLeitor;
  TLeitor& L = Leitor();
  try {
    L.SetArquivo(vero::rtl::StringReplace(L.Arquivo(), "sibar_base:", "", vero::rtl::rfReplaceAll));
    ARetornoWS->HTTPResultCode = HTTPResultCode;
    ARetornoWS->DadosEnvio = DadosEnvio;
    const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
    const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
    ARetornoWS->Header.Operacao = operacao;
    auto texto = [&](std::string_view tag) { return L.LerCampo(F::fcTexto, tag).AsString(); };

    L.SetGrupo(L.Arquivo());
    ARetornoWS->CodRetorno = texto("COD_RETORNO");
    ARetornoWS->OriRetorno = texto("ORIGEM_RETORNO");
    ARetornoWS->MsgRetorno = texto("MSG_RETORNO");

    if (!L.LerGrupo(1, "HEADER").empty()) {
      TVidoZizaveHeader& h = ARetornoWS->Header;
      h.Versao = texto("VERSAO");
      h.Autenticacao = texto("AUTENTICACAO");
      h.Usuario_Servico = texto("USUARIO_SERVICO");
      h.Usuario = texto("USUARIO");
      bool achou = false;
      const TOperacao lida = StrToOperacao(achou, Maiusculas(texto("OPERACAO")));
      h.Operacao = achou ? lida : TOperacao::tpInclui;
      h.Indice = L.LerCampo(F::fcInteiro, "INDICE").AsInteger();
      h.Sistema_Origem = texto("SISTEMA_ORIGEM");
      const int unidade = L.LerCampo(F::fcInteiro, "UNIDADE").AsInteger();
      h.SetAgencia(unidade != 0 ? std::to_string(unidade) : std::string());
      h.Id_Origem = texto("IDENTIFICADOR_ORIGEM");
      h.Data_Hora = L.LerCampo(F::fcDataHoraCompacta, "DATA_HORA").AsDateTime();
      h.Id_Processo = texto("ID_PROCESSO");
    }

    if (L.LerGrupo(1, "DADOS").empty()) return true;
    TVidoZizaveDadosRet& d = ARetornoWS->DadosRet;
    d.Excecao = texto("EXCECAO");
    if (!L.LerGrupo(2, "CONTROLE_NEGOCIAL").empty()) {
      d.ControleNegocial.OriRetorno = texto("ORIGEM_RETORNO");
      d.ControleNegocial.CodRetorno = texto("COD_RETORNO");
      d.ControleNegocial.NSU = texto("NSU");
      if (!L.LerGrupo(3, "MENSAGENS").empty()) d.ControleNegocial.Retorno = texto("RETORNO");
    }
    if (!L.LerGrupo(2, "COMPROVANTE").empty()) {
      d.Comprovante.Data = L.LerCampo(F::fcData, "DATA").AsDateTime();
      d.Comprovante.Hora = texto("HORA");
    }
    for (const char* grupo : {"INCLUI_BOLETO", "BAIXA_BOLETO", "ALTERA_BOLETO"}) {
      if (L.LerGrupo(2, grupo).empty()) continue;
      d.IDBoleto.CodBarras = texto("CODIGO_BARRAS");
      d.IDBoleto.LinhaDig = texto("LINHA_DIGITAVEL");
      d.IDBoleto.NossoNum = texto("NOSSO_NUMERO");
      d.IDBoleto.URL = texto("URL");
      if (pix) d.TituloRet.emv = texto("QRCODE");
      break;
    }

    if (L.LerGrupo(2, "CONSULTA_BOLETO").empty() || L.LerGrupo(3, "TITULO").empty()) return true;
    TVidoZizaveTituloRet& t = d.TituloRet;
    const std::string situacao = texto("SITUACAO");
    d.ControleNegocial.Retorno = situacao;
    t.EstadoTituloCobranca = situacao;
    t.CodigoEstadoTituloCobranca = SituacaoParaCodigo(situacao);
    vero::documents::LerCampos(L, t, kTituloConsulta);
    bool achou = false;
    t.Aceite = StrToAceite(achou, Maiusculas(texto("FLAG_ACEITE")));
    if (!achou) t.Aceite = TVozuAceiteTitulo::atSim;
    t.DataDocumento = L.LerCampo(F::fcData, "DATA_EMISSAO").AsDateTime();
    t.DataRegistro = t.DataDocumento;
    const int moeda = L.LerCampo(F::fcInteiro, "CODIGO_MOEDA").AsInteger();
    t.EspecieMod = std::to_string(moeda);
    t.DataCredito = L.LerCampo(F::fcDataHora, "DATA_HORA_PAGAMENTO").AsDateTime();
    t.DataBaixa = t.DataCredito;
    if (pix) t.emv = texto("QRCODE");
    auto dec2 = [&](std::string_view tag) { return L.LerCampo(F::fcDecimal2, tag).AsDouble(); };

    if (!L.LerGrupo(4, "JUROS_MORA").empty()) {
      const TVozuCodigoJuros juros = StrToCodigoJuros(achou, Maiusculas(texto("TIPO")));
      t.CodigoMoraJuros = achou ? juros : TVozuCodigoJuros::cjValorDia;
      t.DataMoraJuros = L.LerCampo(F::fcData, "DATA").AsDateTime();
      t.ValorMoraJuros =
          Currency::FromDouble(dec2(t.CodigoMoraJuros == TVozuCodigoJuros::cjValorDia ? "VALOR" : "PERCENTUAL"));
    }
    if (!L.LerGrupo(4, "POS_VENCIMENTO").empty()) {
      const TVozuCodigoNegativacao acao = StrToCodigoNegativacao(achou, Maiusculas(texto("ACAO")));
      t.CodigoNegativacao = achou ? acao : TVozuCodigoNegativacao::cnNenhum;
      t.DiasDeProtesto = L.LerCampo(F::fcInteiro, "NUMERO_DIAS").AsInteger();
    }
    auto documentoENome = [&](std::string& documento, std::string& nome) {
      documento = texto("CNPJ");
      if (documento.empty()) documento = texto("CPF");
      nome = texto("NOME");
      if (nome.empty()) nome = texto("RAZAO_SOCIAL");
    };
    if (!L.LerGrupo(4, "PAGADOR").empty()) {
      documentoENome(t.Sacado.CNPJCPF, t.Sacado.NomeSacado);
      if (!L.LerGrupo(5, "ENDERECO").empty()) vero::documents::LerCampos(L, t.Sacado, kEnderecoPagador);
    }
    if (!L.LerGrupo(4, "SACADOR_AVALISTA").empty())
      documentoENome(t.SacadoAvalista.CNPJCPF, t.SacadoAvalista.NomeAvalista);
    if (!L.LerGrupo(4, "MULTA").empty()) {
      t.DataMulta = L.LerCampo(F::fcData, "DATA").AsDateTime();
      t.PercentualMulta = dec2("VALOR");
      t.CodigoMulta = TVozuCodigoMulta::cmValorFixo;
      if (t.PercentualMulta == 0) {
        t.PercentualMulta = dec2("PERCENTUAL");
        t.CodigoMulta = TVozuCodigoMulta::cmPercentual;
      }
    }
    if (!L.LerGrupo(4, "DESCONTOS").empty()) {
      vero::rtl::TDateTime* datas[] = {&t.DataDesconto, &t.DataDesconto2};
      Currency* valores[] = {&t.ValorDesconto, &t.ValorDesconto2};
      for (int i = 0; i < 2; ++i) {
        if (L.LerGrupo(5, "DESCONTO", "", i + 1).empty()) continue;
        *datas[i] = L.LerCampo(F::fcData, "DATA").AsDateTime();
        const double valor = dec2("VALOR");
        if (valor != 0) {
          *valores[i] = Currency::FromDouble(valor);
          t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
        } else {
          // A percentage discount keeps its percentage.
          *valores[i] = Currency::FromDouble(dec2("PERCENTUAL"));
          t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
        }
      }
    }
    if (!L.LerGrupo(4, "FICHA_COMPENSACAO").empty() && !L.LerGrupo(5, "MENSAGENS").empty()) {
      for (int i = 1; !L.LerGrupo(6, "MENSAGEM", "", i).empty(); ++i) t.Mensagem.push_back(texto("MENSAGEM"));
    }
    if (!L.LerGrupo(4, "RECIBO_PAGADOR").empty() && !L.LerGrupo(5, "MENSAGENS").empty()) {
      std::string* instrucoes[] = {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3};
      for (int i = 0; i < 3; ++i)
        if (!L.LerGrupo(6, "MENSAGEM", "", i + 1).empty()) *instrucoes[i] = texto("MENSAGEM");
    }
    if (!L.LerGrupo(4, "PAGAMENTO").empty()) {
      t.QtdePagamentoParcial = L.LerCampo(F::fcInteiro, "QUANTIDADE_PERMITIDA").AsInteger();
      const TTipo_Pagamento tipo = StrToTipoPagamento(achou, Maiusculas(texto("TIPO")));
      t.TipoPagamento = achou ? tipo : TTipo_Pagamento::tpAceita_Qualquer_Valor;
      t.ValorMinPagamento = Currency::FromDouble(dec2("VALOR_MINIMO"));
      t.ValorMaxPagamento = Currency::FromDouble(dec2("VALOR_MAXIMO"));
      t.PercentualMinPagamento = Currency::FromDouble(dec2("PERCENTUAL_MINIMO"));
      t.PercentualMaxPagamento = Currency::FromDouble(dec2("PERCENTUAL_MAXIMO"));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
