#include "boleto/webservices/banks/Caixa.h"

#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/LinhasSOAP.h"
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

namespace {

// What the request's rows read: the title and what is worked out once.
struct TRequisicaoCaixa {
  TVidoZizave* Boleto;
  TVozuTitulo* Titulo;
  TOperacao Operacao;
  std::string Usuario, Hash;

  TVozuCedente& Cedente() const { return *Boleto->Cedente(); }
  TVozuSacado& Sacado() const { return *Titulo->Sacado(); }
  TVozuSacadoAvalista& Avalista() const { return *Titulo->Sacado()->SacadoAvalista(); }
  bool Inclui() const { return Operacao == TOperacao::tpInclui; }
  bool Pix() const { return Cedente().CedenteWS()->IndicadorPix; }
  bool Protesto() const {
    return Titulo->CodigoNegativacao == TVozuCodigoNegativacao::cnProtestarCorrido ||
           Titulo->CodigoNegativacao == TVozuCodigoNegativacao::cnProtestarUteis;
  }
  // Days from due date to write-off, none when it comes first.
  int64_t DiasDevolucao() const {
    const double vencimento = std::trunc(Titulo->Vencimento());
    const double baixa = std::trunc(Titulo->DataBaixa);
    return baixa > vencimento ? static_cast<int64_t>(baixa - vencimento) : 0;
  }
  bool ValoresPagamento() const {
    return Titulo->ValorMinPagamento > Currency() || Titulo->ValorMaxPagamento > Currency();
  }
};

using R = const TRequisicaoCaixa&;
using L = TLinhaSOAP<TRequisicaoCaixa>;
constexpr F tx = F::fcTexto, dt = F::fcData, in = F::fcInteiro, d2 = F::fcDecimal2, d4 = F::fcDecimal4;
using TQuando = bool (*)(R);
constexpr L Campo(std::string_view Tag, F Formato, int16_t Min, int16_t Max, int16_t Ocorrencias,
                  TVariant (*Valor)(R), TQuando Quando = nullptr) {
  return CampoSOAP<TRequisicaoCaixa>(Tag, Formato, Min, Max, Ocorrencias, Valor, Quando);
}
constexpr L Grupo(std::string_view Tag, TQuando Quando = nullptr) { return GrupoSOAP<TRequisicaoCaixa>(Tag, Quando); }
constexpr L Fim(std::string_view Tag) { return FimGrupoSOAP<TRequisicaoCaixa>(Tag); }
constexpr L Codigo(void (*Gerar)(vero::documents::TGerador&, R), TQuando Quando = nullptr) {
  return CodigoSOAP<TRequisicaoCaixa>(Gerar, Quando);
}

constexpr L kHeader[] = {
    Grupo("sib:HEADER"),
    Campo("VERSAO", tx, 1, 10, 1, [](R r) { return TVariant(r.Boleto->Configuracoes()->WebService()->VersaoDF); }),
    Campo("AUTENTICACAO", tx, 1, 64, 1, [](R r) { return TVariant(r.Hash); }, [](R r) { return r.Titulo != nullptr; }),
    Campo("USUARIO_SERVICO", tx, 1, 8, 1, [](R r) { return TVariant(r.Usuario); }),
    Campo("OPERACAO", tx, 1, 50, 1, [](R r) { return TVariant(OperacaoToStr(r.Operacao)); }),
    Campo("SISTEMA_ORIGEM", tx, 1, 5, 1, [](R) { return TVariant("SIGCB"); }),
    Campo("UNIDADE", tx, 1, 4, 1, [](R r) { return TVariant(r.Cedente().Agencia()); }),
    Campo("DATA_HORA", tx, 14, 14, 1,
          [](R) { return TVariant(vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())); }),
    Fim("sib:HEADER"),
};

// Write-off and query name the title by its number alone.
constexpr L kChaveTitulo[] = {
    Campo("CODIGO_BENEFICIARIO", tx, 7, 7, 1, [](R r) { return TVariant(r.Cedente().CodigoCedente); }),
    Campo("NOSSO_NUMERO", tx, 17, 17, 1, [](R r) { return TVariant(NossoNumero17(r.Titulo->NossoNumero())); }),
};

// Payer and drawer name their document by its length.
void DocumentoPagador(vero::documents::TGerador& g, R r) { g.GerarCampoCNPJCPF("", "", r.Sacado().CNPJCPF, true, false); }
void DocumentoAvalista(vero::documents::TGerador& g, R r) {
  g.GerarCampoCNPJCPF("", "", r.Avalista().CNPJCPF, true, false);
}
void MensagensFicha(vero::documents::TGerador& g, R r) {
  for (const std::string& linha : r.Titulo->Mensagem) g.GerarCampo(F::fcTexto, "", "MENSAGEM", 1, 40, 0, linha);
}

constexpr L kTitulo[] = {
    Campo("CODIGO_BENEFICIARIO", tx, 7, 7, 1, [](R r) { return TVariant(r.Cedente().CodigoCedente); }),
    Grupo("TITULO"),
    Campo("NOSSO_NUMERO", tx, 17, 17, 1, [](R r) { return TVariant(NossoNumero17(r.Titulo->NossoNumero())); }),
    Campo("TIPO", tx, 7, 7, 1, [](R) { return TVariant("HIBRIDO"); }, [](R r) { return r.Pix(); }),
    Campo("NUMERO_DOCUMENTO", tx, 11, 11, 1, [](R r) { return TVariant(r.Titulo->NumeroDocumento); }),
    Campo("DATA_VENCIMENTO", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->Vencimento()); }),
    Campo("VALOR", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorDocumento().ToDouble()); }),
    Campo("TIPO_ESPECIE", tx, 2, 2, 1, [](R r) { return TVariant(EspecieCaixa(r.Titulo->EspecieDoc)); }),
    Campo("FLAG_ACEITE", tx, 1, 1, 1, [](R r) { return TVariant(AceiteToStr(r.Titulo->Aceite)); }),
    Campo("DATA_EMISSAO", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->DataDocumento); },
          [](R r) { return r.Inclui(); }),

    Grupo("JUROS_MORA"),
    Campo("TIPO", tx, 1, 20, 1, [](R r) { return TVariant(CodigoJurosToStr(r.Titulo->CodigoMoraJuros)); }),
    Campo("DATA", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->DataMoraJuros); },
          [](R r) { return r.Titulo->CodigoMoraJuros != TVozuCodigoJuros::cjIsento; }),
    Campo("PERCENTUAL", d4, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorMoraJuros); },
          [](R r) { return r.Titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal; }),
    Campo("VALOR", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorMoraJuros); },
          [](R r) { return r.Titulo->CodigoMoraJuros != TVozuCodigoJuros::cjTaxaMensal; }),
    Fim("JUROS_MORA"),

    Campo("VALOR_ABATIMENTO", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorAbatimento.ToDouble()); }),

    Grupo("POS_VENCIMENTO"),
    Campo("ACAO", tx, 1, 20, 1, [](R r) { return TVariant(r.Protesto() ? "PROTESTAR" : "DEVOLVER"); }),
    Campo("NUMERO_DIAS", tx, 3, 3, 1,
          [](R r) {
            const int64_t dias = r.Protesto() ? r.Titulo->DiasDeProtesto() : r.DiasDevolucao();
            return TVariant(vero::foundation::Poem_Zeros(dias, 3));
          }),
    Fim("POS_VENCIMENTO"),

    Campo("CODIGO_MOEDA", tx, 2, 2, 1, [](R) { return TVariant("9"); }, [](R r) { return r.Inclui(); }),

    Grupo("PAGADOR"),
    Codigo(DocumentoPagador, [](R r) { return r.Inclui(); }),
    Campo("NOME", tx, 1, 40, 1, [](R r) { return TVariant(r.Sacado().NomeSacado); },
          [](R r) { return r.Sacado().Pessoa == TVozuPessoa::pFisica; }),
    Campo("RAZAO_SOCIAL", tx, 1, 40, 1, [](R r) { return TVariant(r.Sacado().NomeSacado); },
          [](R r) { return r.Sacado().Pessoa != TVozuPessoa::pFisica; }),
    Grupo("ENDERECO"),
    Campo("LOGRADOURO", tx, 1, 40, 1, [](R r) { return TVariant(r.Sacado().Logradouro); }),
    Campo("BAIRRO", tx, 1, 15, 1, [](R r) { return TVariant(r.Sacado().Bairro); }),
    Campo("CIDADE", tx, 1, 15, 1, [](R r) { return TVariant(r.Sacado().Cidade); }),
    Campo("UF", tx, 2, 2, 1, [](R r) { return TVariant(r.Sacado().UF); }),
    Campo("CEP", tx, 8, 8, 1, [](R r) { return TVariant(r.Sacado().CEP); }),
    Fim("ENDERECO"),
    Fim("PAGADOR"),

    Grupo("SACADOR_AVALISTA", [](R r) { return !r.Avalista().CNPJCPF.empty(); }),
    Codigo(DocumentoAvalista),
    Campo("NOME", tx, 1, 40, 1, [](R r) { return TVariant(r.Avalista().NomeAvalista); },
          [](R r) { return r.Avalista().Pessoa == TVozuPessoa::pFisica; }),
    Campo("RAZAO_SOCIAL", tx, 1, 40, 1, [](R r) { return TVariant(r.Avalista().NomeAvalista); },
          [](R r) { return r.Avalista().Pessoa != TVozuPessoa::pFisica; }),
    Fim("SACADOR_AVALISTA"),

    Grupo("MULTA", [](R r) { return r.Titulo->PercentualMulta > 0 && r.Titulo->DataMulta != 0; }),
    Campo("DATA", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->DataMulta); }),
    Campo("VALOR", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->PercentualMulta); },
          [](R r) { return r.Titulo->MultaValorFixo; }),
    Campo("PERCENTUAL", d4, 1, 15, 1, [](R r) { return TVariant(r.Titulo->PercentualMulta); },
          [](R r) { return !r.Titulo->MultaValorFixo; }),
    Fim("MULTA"),

    // The discount's kind by its ordinal: 1 is an amount.
    Grupo("DESCONTOS", [](R r) { return r.Titulo->ValorDesconto > Currency(); }),
    Grupo("DESCONTO"),
    Campo("DATA", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->DataDesconto); }),
    Campo("VALOR", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorDesconto.ToDouble()); },
          [](R r) { return static_cast<int>(r.Titulo->TipoDesconto) == 1; }),
    Campo("PERCENTUAL", d4, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorDesconto.ToDouble()); },
          [](R r) { return static_cast<int>(r.Titulo->TipoDesconto) != 1; }),
    Fim("DESCONTO"),
    Grupo("DESCONTO", [](R r) { return r.Titulo->ValorDesconto2 > Currency() && !r.Pix(); }),
    Campo("DATA", dt, 10, 10, 1, [](R r) { return Data(r.Titulo->DataDesconto2); }),
    Campo("VALOR", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorDesconto2.ToDouble()); },
          [](R r) { return static_cast<int>(r.Titulo->TipoDesconto2) == 1; }),
    Campo("PERCENTUAL", d4, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorDesconto2.ToDouble()); },
          [](R r) { return static_cast<int>(r.Titulo->TipoDesconto2) != 1; }),
    Fim("DESCONTO"),
    Fim("DESCONTOS"),

    Campo("VALOR_IOF", d2, 1, 15, 0, [](R r) { return TVariant(r.Titulo->ValorIOF.ToDouble()); }),
    Campo("IDENTIFICACAO_EMPRESA", tx, 1, 25, 0, [](R r) { return TVariant(r.Titulo->SeuNumero); }),

    Grupo("FICHA_COMPENSACAO", [](R r) { return !r.Titulo->Mensagem.empty(); }),
    Grupo("MENSAGENS"),
    Codigo(MensagensFicha),
    Fim("MENSAGENS"),
    Fim("FICHA_COMPENSACAO"),

    Grupo("RECIBO_PAGADOR", [](R r) { return !r.Titulo->Instrucao1.empty(); }),
    Grupo("MENSAGENS"),
    Campo("MENSAGEM", tx, 1, 40, 0, [](R r) { return TVariant(r.Titulo->Instrucao1); }),
    Campo("MENSAGEM", tx, 1, 40, 0, [](R r) { return TVariant(r.Titulo->Instrucao2); },
          [](R r) { return !r.Titulo->Instrucao2.empty(); }),
    Campo("MENSAGEM", tx, 1, 40, 0, [](R r) { return TVariant(r.Titulo->Instrucao3); },
          [](R r) { return !r.Titulo->Instrucao3.empty(); }),
    Fim("MENSAGENS"),
    Fim("RECIBO_PAGADOR"),

    Grupo("PAGAMENTO"),
    Campo("QUANTIDADE_PERMITIDA", in, 1, 2, 0, [](R r) { return TVariant(r.Titulo->QtdePagamentoParcial); }),
    Campo("TIPO", tx, 1, 20, 1, [](R r) { return TVariant(TipoPagamentoToStr(r.Titulo->TipoPagamento)); }),
    Campo("VALOR_MINIMO", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorMinPagamento.ToDouble()); },
          [](R r) { return r.ValoresPagamento(); }),
    Campo("VALOR_MAXIMO", d2, 1, 15, 1, [](R r) { return TVariant(r.Titulo->ValorMaxPagamento.ToDouble()); },
          [](R r) { return r.ValoresPagamento(); }),
    Campo("PERCENTUAL_MINIMO", d4, 1, 15, 1,
          [](R r) { return TVariant(r.Titulo->PercentualMinPagamento.ToDouble()); },
          [](R r) { return !r.ValoresPagamento(); }),
    Campo("PERCENTUAL_MAXIMO", d4, 1, 15, 1,
          [](R r) { return TVariant(r.Titulo->PercentualMaxPagamento.ToDouble()); },
          [](R r) { return !r.ValoresPagamento(); }),
    Fim("PAGAMENTO"),
    Fim("TITULO"),
};

}  // namespace

void TBoletoW_Caixa::GerarHeader() {
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  TRequisicaoCaixa r{Boleto, Titulos, ws->Operacao, Boleto->Cedente()->CedenteWS()->ClientID, {}};
  if (r.Operacao == TOperacao::tpConsultaDetalhe) r.Operacao = TOperacao::tpConsulta;
  if (r.Usuario.empty()) r.Usuario = LerServicoWS(cSecao, "UsuarioPadrao", "GAHSL67L");
  if (Titulos != nullptr) r.Hash = GerarHashAutenticacao();
  GerarLinhasSOAP(Gerador(), r, kHeader);
}

void TBoletoW_Caixa::GerarDados() {
  if (Titulos == nullptr) return;
  vero::documents::TGerador& g = Gerador();
  const TRequisicaoCaixa r{Boleto, Titulos, Boleto->Configuracoes()->WebService()->Operacao, {}, {}};
  // Each operation has its own group around the same rows.
  std::string grupo;
  std::span<const L> linhas;
  switch (r.Operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
      grupo = OperacaoToStr(r.Operacao);
      linhas = kTitulo;
      // One payment when none is given; the title keeps it.
      if (Titulos->QtdePagamentoParcial == 0) Titulos->QtdePagamentoParcial = 1;
      break;
    case TOperacao::tpBaixa:
      grupo = "BAIXA_BOLETO";
      linhas = kChaveTitulo;
      break;
    case TOperacao::tpConsultaDetalhe:
      grupo = "CONSULTA_BOLETO";
      linhas = kChaveTitulo;
      break;
    default:
      break;
  }
  g.GerarGrupo("DADOS");
  if (!grupo.empty()) {
    g.GerarGrupo(grupo);
    GerarLinhasSOAP(g, r, linhas);
    g.GerarGrupo("/" + grupo);
  }
  g.GerarGrupo("/DADOS");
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
