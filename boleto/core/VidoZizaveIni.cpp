// The boleto INI text: the reader of the working set a client hands over
// and the writer of the return INI. Each section is one key table walked
// by one routine; amounts and dates always use the Brazilian forms, so a
// text written on one machine reads the same on any other.

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {

using vero::rtl::TDateTime;
using vero::rtl::TMemIniFile;

const vero::rtl::TFormatSettings& Formato() {
  static const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}

enum class TTipoChave { Texto, Inteiro, Booleano, Decimal, Data };

// One key as read: the raw text and its typed forms.
struct TValorIni {
  std::string Texto;
  int Inteiro = 0;
  bool Booleano = false;
  double Decimal = 0;
  TDateTime Data = 0;
  Currency Valor() const { return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Decimal * 10000))); }
};

constexpr const char* kAgora = "agora";

// The largest amount a 13-digit field in cents holds.
constexpr double kMaiorValor = 99999999999.99;

// Padrao null: a missing key leaves the target as it is. Maximo: the last
// ordinal of the key's enumeration (-1 when the key is no enumeration).
template <class T>
struct TChaveIni {
  std::string_view Chave;
  TTipoChave Tipo;
  const char* Padrao;
  int Maximo;
  void (*Aplicar)(T&, const TValorIni&);
};

// "1.234,56" and "1234.56" both read as 1234.56.
bool LerDecimal(std::string texto, double& valor) {
  texto = vero::rtl::Trim(texto);
  if (texto.empty()) return false;
  if (texto.find(',') != std::string::npos) {
    std::string limpo;
    for (char c : texto)
      if (c != '.') limpo += (c == ',') ? '.' : c;
    texto = limpo;
  }
  char* fim = nullptr;
  valor = std::strtod(texto.c_str(), &fim);
  return fim != texto.c_str() && *fim == '\0' && std::isfinite(valor);
}

bool LerData(const std::string& texto, TDateTime& data) {
  return vero::rtl::TryStrToDate(vero::rtl::Trim(texto), data, Formato());
}

// False when the key is missing and has no default of its own.
bool LerValor(const TMemIniFile& ini, std::string_view secao, std::string_view chave, TTipoChave tipo,
              const char* padrao, int maximo, TValorIni& v) {
  const bool existe = ini.ValueExists(secao, chave);
  v.Texto = ini.ReadString(secao, chave, "");
  const bool vazio = !existe || v.Texto.empty();
  if (vazio && padrao == nullptr) return false;
  const std::string texto = vazio ? std::string(padrao) : v.Texto;
  switch (tipo) {
    case TTipoChave::Texto:
      v.Texto = texto;
      break;
    case TTipoChave::Inteiro: {
      int n = 0;
      if (!vero::rtl::TryStrToInt(vero::rtl::Trim(texto), n)) {
        if (padrao == nullptr) return false;
        n = vero::rtl::StrToIntDef(padrao, 0);
      }
      if (maximo >= 0 && (n < 0 || n > maximo))
        throw EVidoZizave("Valor inválido para a chave " + std::string(chave) + ": " + texto);
      v.Inteiro = n;
      break;
    }
    case TTipoChave::Booleano:
      v.Booleano = !texto.empty() && texto[0] == '1';
      break;
    case TTipoChave::Decimal:
      if (!LerDecimal(texto, v.Decimal))
        throw EVidoZizave("Valor inválido para a chave " + std::string(chave) + ": " + texto);
      // Every amount of a title goes to a remittance field of 13 digits in
      // cents; a larger one would overflow the arithmetic of the writers.
      if (std::fabs(v.Decimal) > kMaiorValor)
        throw EVidoZizave("Valor fora do limite para a chave " + std::string(chave) + ": " + texto +
                          " (o campo comporta até 99999999999,99)");
      break;
    case TTipoChave::Data:
      if (!LerData(texto, v.Data)) {
        if (padrao == nullptr) return false;
        if (std::string_view(padrao) == kAgora)
          v.Data = vero::rtl::Now();
        else
          v.Data = 0;
      }
      break;
  }
  return true;
}

template <class T, size_t N>
void LerSecao(const TMemIniFile& ini, std::string_view secao, const TChaveIni<T> (&tabela)[N], T& alvo) {
  TValorIni v;
  for (const auto& chave : tabela)
    if (LerValor(ini, secao, chave.Chave, chave.Tipo, chave.Padrao, chave.Maximo, v)) chave.Aplicar(alvo, v);
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  if (texto.empty()) return linhas;
  size_t inicio = 0;
  for (;;) {
    const size_t p = texto.find('|', inicio);
    linhas.push_back(texto.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
    if (p == std::string::npos) break;
    inicio = p + 1;
  }
  return linhas;
}

std::string Juntar(const std::vector<std::string>& linhas) {
  std::string r;
  for (size_t i = 0; i < linhas.size(); ++i) r += (i ? "|" : "") + linhas[i];
  return r;
}

template <class E>
E Enum(const TValorIni& v) {
  return static_cast<E>(v.Inteiro);
}

using T = TTipoChave;
#define VERO_TXT(Chave, Padrao, Campo) {Chave, T::Texto, Padrao, -1, [](auto& a, const TValorIni& v) { Campo = v.Texto; }}

// Section CEDENTE. TipoPessoa and TipoInscricao are read apart, before the tax number.
constexpr TChaveIni<TVozuCedente> kCedente[] = {
    VERO_TXT("Nome", nullptr, a.Nome),
    VERO_TXT("FantasiaCedente", nullptr, a.FantasiaCedente),
    {"CNPJCPF", T::Texto, nullptr, -1, [](TVozuCedente& a, const TValorIni& v) { a.SetCNPJCPF(v.Texto); }},
    VERO_TXT("Logradouro", nullptr, a.Logradouro),
    VERO_TXT("Numero", nullptr, a.NumeroRes),
    VERO_TXT("Bairro", nullptr, a.Bairro),
    VERO_TXT("Cidade", nullptr, a.Cidade),
    VERO_TXT("CEP", nullptr, a.CEP),
    VERO_TXT("Complemento", nullptr, a.Complemento),
    VERO_TXT("UF", nullptr, a.UF),
    VERO_TXT("Telefone", nullptr, a.Telefone),
    VERO_TXT("CodigoCedente", nullptr, a.CodigoCedente),
    VERO_TXT("MODALIDADE", nullptr, a.Modalidade),
    VERO_TXT("CODTRANSMISSAO", nullptr, a.CodigoTransmissao),
    VERO_TXT("CONVENIO", nullptr, a.Convenio),
    {"CaracTitulo", T::Inteiro, nullptr, 8,
     [](TVozuCedente& a, const TValorIni& v) { a.CaracTitulo = Enum<TVozuCaracTitulo>(v); }},
    {"TipoCarteira", T::Inteiro, nullptr, 2,
     [](TVozuCedente& a, const TValorIni& v) { a.TipoCarteira = Enum<TVozuTipoCarteira>(v); }},
    {"TipoDocumento", T::Inteiro, nullptr, 1,
     [](TVozuCedente& a, const TValorIni& v) { a.TipoDocumento = static_cast<TVozuTipoDocumento>(v.Inteiro + 1); }},
    VERO_TXT("DigitoVerificadorAgenciaConta", nullptr, a.DigitoVerificadorAgenciaConta),
    {"IdentDistribuicao", T::Inteiro, nullptr, 1,
     [](TVozuCedente& a, const TValorIni& v) { a.IdentDistribuicao = Enum<TVozuIdentDistribuicao>(v); }},
    VERO_TXT("Operacao", nullptr, a.Operacao),
    VERO_TXT("CodigoFlash", nullptr, a.CodigoFlash),
    {"IntegradoraBoleto", T::Inteiro, nullptr, 1,
     [](TVozuCedente& a, const TValorIni& v) { a.IntegradoraBoleto = Enum<TVozuIntegradoraBoleto>(v); }},
    VERO_TXT("PIX.Chave", "", a.PIX()->Chave),
    {"PIX.TipoChavePIX", T::Inteiro, "0", 5,
     [](TVozuCedente& a, const TValorIni& v) { a.PIX()->TipoChavePIX = Enum<TVozuPIXTipoChave>(v); }},
    {"LAYOUTBOL", T::Inteiro, nullptr, 10,
     [](TVozuCedente& a, const TValorIni& v) {
       if (auto* engine = a.VidoZizave()->ZovoVidadaVO()) engine->LayOut = Enum<TZovaVezEduZur>(v);
     }},
    {"RespEmis", T::Inteiro, nullptr, 4,
     [](TVozuCedente& a, const TValorIni& v) { a.ResponEmissao = Enum<TVozuResponEmissao>(v); }},
};

#define VERO_BOOL(Chave, Campo) {Chave, T::Booleano, nullptr, -1, [](TVidoZizave& a, const TValorIni& v) { Campo = v.Booleano; }}

// Section BoletoConfig; the same switches are taken from BANCO when present.
constexpr TChaveIni<TVidoZizave> kSwitches[] = {
    VERO_TXT("PrefixArqRemessa", nullptr, a.PrefixArqRemessa),
    VERO_BOOL("Homologacao", a.Homologacao),
    VERO_BOOL("ImprimirMensagemPadrao", a.ImprimirMensagemPadrao),
    VERO_BOOL("LeCedenteRetorno", a.LeCedenteRetorno),
    VERO_BOOL("LerNossoNumeroCompleto", a.LerNossoNumeroCompleto),
    VERO_BOOL("RemoveAcentosArqRemessa", a.RemoveAcentosArqRemessa),
};

constexpr TChaveIni<TVozuCedente> kConta[] = {
    {"Conta", T::Texto, nullptr, -1, [](TVozuCedente& a, const TValorIni& v) { a.SetConta(v.Texto); }},
    VERO_TXT("DigitoConta", nullptr, a.ContaDigito),
    {"Agencia", T::Texto, nullptr, -1, [](TVozuCedente& a, const TValorIni& v) { a.SetAgencia(v.Texto); }},
    VERO_TXT("DigitoAgencia", nullptr, a.AgenciaDigito),
    VERO_TXT("DigitoVerificadorAgenciaConta", nullptr, a.DigitoVerificadorAgenciaConta),
};

constexpr TChaveIni<TVozuArquivos> kArquivos[] = {
    {"LogNivel", T::Inteiro, nullptr, 4, [](TVozuArquivos& a, const TValorIni& v) { a.LogNivel = Enum<TNivelLog>(v); }},
    VERO_TXT("PathGravarRegistro", nullptr, a.PathGravarRegistro),
    VERO_TXT("NomeArquivoLog", nullptr, a.NomeArquivoLog),
};

constexpr TChaveIni<TVidoZizave> kWebService[] = {
    VERO_TXT("ClientID", nullptr, a.Cedente()->CedenteWS()->ClientID),
    VERO_TXT("ClientSecret", nullptr, a.Cedente()->CedenteWS()->ClientSecret),
    VERO_TXT("KeyUser", nullptr, a.Cedente()->CedenteWS()->KeyUser),
    VERO_BOOL("IndicadorPix", a.Cedente()->CedenteWS()->IndicadorPix),
    VERO_TXT("Scope", nullptr, a.Cedente()->CedenteWS()->Scope),
    {"UseCertificateHTTP", T::Booleano, nullptr, -1,
     [](TVidoZizave& a, const TValorIni& v) { a.Configuracoes()->WebService()->SetUseCertificateHTTP(v.Booleano); }},
    {"Ambiente", T::Inteiro, nullptr, 2,
     [](TVidoZizave& a, const TValorIni& v) { a.Configuracoes()->WebService()->Ambiente = Enum<TTipoAmbienteWS>(v); }},
    {"SSLHttpLib", T::Inteiro, nullptr, 4,
     [](TVidoZizave& a, const TValorIni& v) {
       a.Configuracoes()->WebService()->SetSSLHttpLib(Enum<vero::documents::TSSLHttpLib>(v));
     }},
    {"SSLCryptLib", T::Inteiro, nullptr, 4,
     [](TVidoZizave& a, const TValorIni& v) {
       a.Configuracoes()->WebService()->SetSSLCryptLib(Enum<vero::documents::TSSLCryptLib>(v));
     }},
    {"SSLXmlSignLib", T::Inteiro, nullptr, 4,
     [](TVidoZizave& a, const TValorIni& v) {
       a.Configuracoes()->WebService()->SetSSLXmlSignLib(Enum<vero::documents::TSSLXmlSignLib>(v));
     }},
    {"SSLType", T::Inteiro, nullptr, 7,
     [](TVidoZizave& a, const TValorIni& v) {
       a.Configuracoes()->WebService()->SetSSLType(Enum<vero::documents::TSSLType>(v));
     }},
    VERO_TXT("VersaoDF", nullptr, a.Configuracoes()->WebService()->VersaoDF),
    {"Senha", T::Texto, nullptr, -1,
     [](TVidoZizave& a, const TValorIni& v) { a.Configuracoes()->WebService()->SetSenha(v.Texto); }},
    VERO_TXT("ArquivoCRT", nullptr, a.Configuracoes()->WebService()->ArquivoCRT),
    VERO_TXT("ArquivoKEY", nullptr, a.Configuracoes()->WebService()->ArquivoKEY),
    {"ArquivoPFX", T::Texto, nullptr, -1,
     [](TVidoZizave& a, const TValorIni& v) { a.Configuracoes()->WebService()->SetArquivoPFX(v.Texto); }},
};

#define VERO_TIT_TXT(Chave, Padrao, Campo) {Chave, T::Texto, Padrao, -1, [](TVozuTitulo& a, const TValorIni& v) { Campo = v.Texto; }}
#define VERO_TIT_DATA(Chave, Padrao, Campo) {Chave, T::Data, Padrao, -1, [](TVozuTitulo& a, const TValorIni& v) { Campo = v.Data; }}
#define VERO_TIT_VALOR(Chave, Campo) {Chave, T::Decimal, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { Campo = v.Valor(); }}
#define VERO_TIT_ENUM(Chave, Padrao, Max, Campo, E) \
  {Chave, T::Inteiro, Padrao, Max, [](TVozuTitulo& a, const TValorIni& v) { Campo = Enum<E>(v); }}

// Title keys in the order they are applied.
constexpr TChaveIni<TVozuTitulo> kTitulo[] = {
    VERO_TIT_ENUM("Aceite", "1", 1, a.Aceite, TVozuAceiteTitulo),
    VERO_TIT_ENUM("Sacado.Pessoa", "2", 3, a.Sacado()->Pessoa, TVozuPessoa),
    {"OcorrenciaOriginal.TipoOcorrencia", T::Inteiro, "0", kQuantidadeTiposOcorrencia - 1,
     [](TVozuTitulo& a, const TValorIni& v) { a.OcorrenciaOriginal()->Tipo = Enum<TVozuTipoOcorrencia>(v); }},
    {"TipoDiasProtesto", T::Inteiro, "0", 1,
     [](TVozuTitulo& a, const TValorIni& v) { a.SetTipoDiasProtesto(Enum<TVozuTipoDiasIntrucao>(v)); }},
    {"TipoDiasNegativacao", T::Inteiro, "0", 1,
     [](TVozuTitulo& a, const TValorIni& v) { a.SetTipoDiasNegativacao(Enum<TVozuTipoDiasIntrucao>(v)); }},
    VERO_TIT_TXT("OrgaoNegativador", "", a.OrgaoNegativador),
    {"TipoImpressao", T::Inteiro, "1", 255,
     [](TVozuTitulo& a, const TValorIni& v) { a.TipoImpressao = static_cast<uint8_t>(v.Inteiro); }},
    VERO_TIT_ENUM("TipoDesconto", "0", 7, a.TipoDesconto, TVozuTipoDesconto),
    VERO_TIT_ENUM("TipoDesconto2", "0", 7, a.TipoDesconto2, TVozuTipoDesconto),
    VERO_TIT_ENUM("TipoDesconto3", "0", 7, a.TipoDesconto3, TVozuTipoDesconto),
    VERO_TIT_ENUM("CodigoDesconto", "0", 2, a.CodigoDesconto, TVozuCodigoDesconto),
    VERO_TIT_ENUM("CarteiraEnvio", "0", 2, a.CarteiraEnvio, TVozuCarteiraEnvio),
    {"MultaValorFixo", T::Booleano, "0", -1, [](TVozuTitulo& a, const TValorIni& v) { a.MultaValorFixo = v.Booleano; }},
    VERO_TIT_ENUM("CodigoNegativacao", "3", 7, a.CodigoNegativacao, TVozuCodigoNegativacao),
    {"Vencimento", T::Data, kAgora, -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetVencimento(v.Data); }},
    VERO_TIT_DATA("DataDocumento", kAgora, a.DataDocumento),
    VERO_TIT_DATA("DataProcessamento", kAgora, a.DataProcessamento),
    VERO_TIT_DATA("DataAbatimento", "0", a.DataAbatimento),
    VERO_TIT_DATA("DataDesconto", "0", a.DataDesconto),
    VERO_TIT_DATA("DataDesconto2", "0", a.DataDesconto2),
    VERO_TIT_DATA("DataDesconto3", "0", a.DataDesconto3),
    VERO_TIT_DATA("DataMoraJuros", "0", a.DataMoraJuros),
    VERO_TIT_DATA("DataMulta", "0", a.DataMulta),
    {"DiasDeProtesto", T::Inteiro, "0", -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetDiasDeProtesto(v.Inteiro); }},
    {"DataProtesto", T::Data, "0", -1,
     [](TVozuTitulo& a, const TValorIni& v) {
       if (a.DiasDeProtesto() == 0) a.SetDataProtesto(v.Data);
     }},
    {"DiasDeNegativacao", T::Inteiro, "0", -1,
     [](TVozuTitulo& a, const TValorIni& v) { a.SetDiasDeNegativacao(v.Inteiro); }},
    {"DataNegativacao", T::Data, "0", -1,
     [](TVozuTitulo& a, const TValorIni& v) {
       if (a.DiasDeNegativacao() == 0) a.SetDataNegativacao(v.Data);
     }},
    VERO_TIT_DATA("DataBaixa", "0", a.DataBaixa),
    VERO_TIT_DATA("DataLimitePagto", "0", a.DataLimitePagto),
    {"LocalPagamento", T::Texto, "", -1,
     [](TVozuTitulo& a, const TValorIni& v) {
       if (!vero::rtl::Trim(v.Texto).empty()) a.LocalPagamento = v.Texto;
     }},
    VERO_TIT_TXT("NumeroDocumento", nullptr, a.NumeroDocumento),
    VERO_TIT_TXT("Especie", nullptr, a.EspecieDoc),
    {"Carteira", T::Texto, "", -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetCarteira(vero::rtl::Trim(v.Texto)); }},
    {"NossoNumero", T::Texto, "", -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetNossoNumero(v.Texto); }},
    VERO_TIT_TXT("NossoNumeroCorrespondente", "", a.NossoNumeroCorrespondente),
    {"ValorDocumento", T::Decimal, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetValorDocumento(v.Valor()); }},
    VERO_TIT_TXT("Sacado.NomeSacado", "", a.Sacado()->NomeSacado),
    {"Sacado.CNPJCPF", T::Texto, "", -1,
     [](TVozuTitulo& a, const TValorIni& v) { a.Sacado()->CNPJCPF = vero::foundation::OnlyAlphaNum(v.Texto); }},
    VERO_TIT_TXT("Sacado.Logradouro", "", a.Sacado()->Logradouro),
    VERO_TIT_TXT("Sacado.Numero", "", a.Sacado()->Numero),
    VERO_TIT_TXT("Sacado.Bairro", "", a.Sacado()->Bairro),
    VERO_TIT_TXT("Sacado.Complemento", "", a.Sacado()->Complemento),
    VERO_TIT_TXT("Sacado.Cidade", "", a.Sacado()->Cidade),
    VERO_TIT_TXT("Sacado.UF", "", a.Sacado()->UF),
    {"Sacado.CEP", T::Texto, "", -1,
     [](TVozuTitulo& a, const TValorIni& v) { a.Sacado()->CEP = vero::foundation::OnlyNumber(v.Texto); }},
    VERO_TIT_TXT("Sacado.Email", nullptr, a.Sacado()->Email),
    VERO_TIT_TXT("EspecieMod", nullptr, a.EspecieMod),
    {"Mensagem", T::Texto, "", -1, [](TVozuTitulo& a, const TValorIni& v) { a.Mensagem = Linhas(v.Texto); }},
    {"Detalhamento", T::Texto, "", -1, [](TVozuTitulo& a, const TValorIni& v) { a.Detalhamento = Linhas(v.Texto); }},
    {"Informativo", T::Texto, "", -1, [](TVozuTitulo& a, const TValorIni& v) { a.Informativo = Linhas(v.Texto); }},
    VERO_TIT_TXT("Instrucao1", nullptr, a.Instrucao1),
    VERO_TIT_TXT("Instrucao2", nullptr, a.Instrucao2),
    VERO_TIT_TXT("Instrucao3", nullptr, a.Instrucao3),
    {"TotalParcelas", T::Inteiro, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetTotalParcelas(v.Inteiro); }},
    {"Parcela", T::Inteiro, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetParcela(v.Inteiro); }},
    VERO_TIT_VALOR("ValorAbatimento", a.ValorAbatimento),
    VERO_TIT_VALOR("ValorDesconto", a.ValorDesconto),
    VERO_TIT_VALOR("ValorDesconto2", a.ValorDesconto2),
    VERO_TIT_VALOR("ValorDesconto3", a.ValorDesconto3),
    {"ValorMoraJuros", T::Decimal, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { a.ValorMoraJuros = v.Decimal; }},
    VERO_TIT_VALOR("ValorIOF", a.ValorIOF),
    VERO_TIT_VALOR("ValorOutrasDespesas", a.ValorOutrasDespesas),
    VERO_TIT_TXT("SeuNumero", nullptr, a.SeuNumero),
    {"PercentualMulta", T::Decimal, nullptr, -1, [](TVozuTitulo& a, const TValorIni& v) { a.PercentualMulta = v.Decimal; }},
    {"CodigoMora", T::Texto, "1", -1,
     [](TVozuTitulo& a, const TValorIni& v) {
       a.SetCodigoMora(v.Texto);
       if (a.ValorMoraJuros > 0 && a.CodigoMora() == "0") a.SetCodigoMora("1");
     }},
    VERO_TIT_ENUM("CodigoMulta", "0", 2, a.CodigoMulta, TVozuCodigoMulta),
    VERO_TIT_ENUM("CodigoMoraJuros", "2", 4, a.CodigoMoraJuros, TVozuCodigoJuros),
    {"CodigoGeracao", T::Texto, "2", -1, [](TVozuTitulo& a, const TValorIni& v) { a.SetCodigoGeracao(v.Texto); }},
    VERO_TIT_TXT("Competencia", nullptr, a.Competencia),
    VERO_TIT_TXT("ArquivoLogoEmp", nullptr, a.ArquivoLogoEmp),
    {"Verso", T::Booleano, "0", -1, [](TVozuTitulo& a, const TValorIni& v) { a.Verso = v.Booleano; }},
    VERO_TIT_ENUM("Sacado.SacadoAvalista.Pessoa", "2", 3, a.Sacado()->SacadoAvalista()->Pessoa, TVozuPessoa),
    VERO_TIT_TXT("Sacado.SacadoAvalista.NomeAvalista", "", a.Sacado()->SacadoAvalista()->NomeAvalista),
    VERO_TIT_TXT("Sacado.SacadoAvalista.CNPJCPF", "", a.Sacado()->SacadoAvalista()->CNPJCPF),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Logradouro", "", a.Sacado()->SacadoAvalista()->Logradouro),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Numero", "", a.Sacado()->SacadoAvalista()->Numero),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Complemento", "", a.Sacado()->SacadoAvalista()->Complemento),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Bairro", "", a.Sacado()->SacadoAvalista()->Bairro),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Cidade", "", a.Sacado()->SacadoAvalista()->Cidade),
    VERO_TIT_TXT("Sacado.SacadoAvalista.UF", "", a.Sacado()->SacadoAvalista()->UF),
    VERO_TIT_TXT("Sacado.SacadoAvalista.CEP", "", a.Sacado()->SacadoAvalista()->CEP),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Email", "", a.Sacado()->SacadoAvalista()->Email),
    VERO_TIT_TXT("Sacado.SacadoAvalista.Fone", "", a.Sacado()->SacadoAvalista()->Fone),
    VERO_TIT_TXT("Sacado.SacadoAvalista.InscricaoNr", "", a.Sacado()->SacadoAvalista()->InscricaoNr),
    VERO_TIT_TXT("QrCode.emv", "", a.GetQrCode()->emv),
    VERO_TIT_TXT("QrCode.url", "", a.GetQrCode()->url),
    VERO_TIT_TXT("QrCode.txId", "", a.GetQrCode()->txId),
    VERO_TIT_ENUM("TipoPagamento", "2", 3, a.TipoPagamento, TTipo_Pagamento),
    {"QtdePagamentoParcial", T::Inteiro, "0", -1,
     [](TVozuTitulo& a, const TValorIni& v) { a.QtdePagamentoParcial = v.Inteiro; }},
    {"QtdeParcelas", T::Inteiro, "0", -1, [](TVozuTitulo& a, const TValorIni& v) { a.QtdeParcelas = v.Inteiro; }},
    VERO_TIT_VALOR("ValorMinPagamento", a.ValorMinPagamento),
    VERO_TIT_VALOR("ValorMaxPagamento", a.ValorMaxPagamento),
    VERO_TIT_VALOR("PercentualMinPagamento", a.PercentualMinPagamento),
    VERO_TIT_VALOR("PercentualMaxPagamento", a.PercentualMaxPagamento),
};

constexpr TChaveIni<TVozuDadosNFe> kNFe[] = {
    {"NumNFe", T::Texto, "", -1, [](TVozuDadosNFe& a, const TValorIni& v) { a.NumNFe = v.Texto; }},
    {"ValorNFe", T::Decimal, "0", -1, [](TVozuDadosNFe& a, const TValorIni& v) { a.ValorNFe = v.Valor(); }},
    {"EmissaoNFe", T::Data, "0", -1, [](TVozuDadosNFe& a, const TValorIni& v) { a.EmissaoNFe = v.Data; }},
};

#undef VERO_TXT
#undef VERO_BOOL
#undef VERO_TIT_TXT
#undef VERO_TIT_DATA
#undef VERO_TIT_VALOR
#undef VERO_TIT_ENUM

void ExigirBanco(TVidoZizave& b) {
  if (vero::rtl::Trim(b.Banco()->Nome()) == "Não definido")
    throw EVidoZizave("Banco não definido ou não implementado no VidoZizave!");
}

void LerNFes(const TMemIniFile& ini, int n, TVozuTitulo& titulo) {
  const std::string base = "NFe" + std::to_string(n);
  auto adicionar = [&](const std::string& secao, const std::string& chave) {
    TVozuDadosNFe* nfe = titulo.CriarNFeNaLista();
    nfe->ChaveNFe = chave;
    LerSecao(ini, secao, kNFe, *nfe);
  };
  const std::string unica = ini.ReadString(base, "ChaveNFe", "FIM");
  if (ini.SectionExists(base) && unica != "FIM" && !unica.empty()) {
    adicionar(base, unica);
    return;
  }
  for (int m = 1;; ++m) {
    const std::string secao = base + "-" + std::to_string(m);
    const std::string chave = ini.ReadString(secao, "ChaveNFe", "FIM");
    if (chave == "FIM" || chave.empty()) break;
    adicionar(secao, chave);
  }
}

TDateTime DataConsulta(const std::string& texto) {
  TDateTime d = 0;
  return LerData(texto, d) ? d : 0;
}

void LerConsulta(const TMemIniFile& ini, TVidoZizave& b) {
  const std::string s = "ConsultaAPI";
  TVidoZizaveWSFiltroConsulta* f = b.Configuracoes()->WebService()->FiltroConsulta();
  f->Clear();
  f->IndicadorSituacao = vero::rtl::StrToIntDef(vero::rtl::Trim(ini.ReadString(s, "IndicadorSituacaoBoleto", "0")), 0);
  b.Banco()->ValidaIndicadorSituacao();
  f->BoletoVencido = vero::rtl::StrToIntDef(vero::rtl::Trim(ini.ReadString(s, "boletoVencido", "0")), 0);
  const std::string mov = vero::rtl::Trim(ini.ReadString(s, "DataInicioMovimento", "0"));
  const std::string ven = vero::rtl::Trim(ini.ReadString(s, "DataInicioVencimento", "0"));
  const std::string reg = vero::rtl::Trim(ini.ReadString(s, "DataInicioRegistro", "0"));
  if (mov == "0" && ven == "0" && reg == "0") throw EVidoZizave("Nenhuma Data Definida para Consulta!");
  auto periodo = [&](TVozuDataPeriodo* p, const std::string& inicio, std::string_view chaveFinal) {
    p->DataInicio = DataConsulta(inicio);
    p->DataFinal = DataConsulta(vero::rtl::Trim(ini.ReadString(s, chaveFinal, inicio)));
  };
  periodo(f->DataMovimento(), mov, "DataFinalMovimento");
  periodo(f->DataVencimento(), ven, "DataFinalVencimento");
  periodo(f->DataRegistro(), reg, "DataFinalRegistro");
  f->CnpjCpfPagador = ini.ReadString(s, "cnpjCpfPagador", "");
  f->ContaCaucao = ini.ReadInteger(s, "ContaCaucao", 0);
  f->CodigoEstadoTituloCobranca = ini.ReadInteger(s, "CodigoEstadoTituloCobranca", 0);
  f->ModalidadeCobranca = ini.ReadInteger(s, "ModalidadeCobranca", 0);
  f->Carteira = ini.ReadInteger(s, "Carteira", 0);
  f->CarteiraVariacao = ini.ReadInteger(s, "CarteiraVariacao", 0);
  f->NumeroProtocolo = ini.ReadInteger(s, "NumeroProtocolo", 0);
  f->IndiceContinuidade = ini.ReadInteger(s, "IndiceContinuidade", 0);
  f->Identificador = ini.ReadString(s, "Identificador", "");
}

void LerBanco(const TMemIniFile& ini, TVidoZizave& b) {
  const std::string s = "BANCO";
  TVozuBanco* banco = b.Banco();
  const int numero = ini.ReadInteger(s, "Numero", 0);
  const int tipoCobranca = ini.ReadInteger(s, "TipoCobranca", 0);
  const int indice = ini.ReadInteger(s, "IndiceVozu", tipoCobranca);
  if (indice >= kQuantidadeTiposCobranca)
    throw EVidoZizave("Valor inválido para a chave IndiceVozu: " + std::to_string(indice));
  const bool temCNAB = ini.ValueExists(s, "CNAB");
  const int cnab = ini.ReadInteger(s, "CNAB", 1);
  ini.ReadInteger(s, "NumeroCorrespondente", 0);  // fixed by the layout
  const int versaoArquivo = ini.ReadInteger(s, "VersaoArquivo", 0);
  const int versaoLote = ini.ReadInteger(s, "VersaoLote", 0);
  const std::string keySoftwareHouse = ini.ReadString(s, "KeySoftwareHouse", "");
  const std::string localPagamento = ini.ReadString(s, "LocalPagamento", "");
  const std::string orientacoes = ini.ReadString(s, "OrientacoesBanco", "");
  const int casasDecimais = ini.ReadInteger(s, "CasasDecimaisMoraJuros", banco->CasasDecimaisMoraJuros());
  const std::string densidade = ini.ReadString(s, "DensidadeGravacao", banco->DensidadeGravacao());
  if (!localPagamento.empty()) banco->SetLocalPagamento(localPagamento);
  banco->CIP = ini.ReadString(s, "CIP", banco->CIP);
  LerSecao(ini, s, kSwitches, b);
  if (temCNAB) b.LayoutRemessa = cnab == 0 ? TVozuLayoutRemessa::c240 : TVozuLayoutRemessa::c400;
  if (indice > 0)
    banco->SetTipoCobranca(static_cast<TVozuTipoCobranca>(indice));
  else if (numero > 0)
    banco->SetTipoCobranca(b.ObterTipoCobranca(numero));
  ExigirBanco(b);
  if (!orientacoes.empty()) banco->SetOrientacoesBanco(Linhas(orientacoes));
  banco->SetCasasDecimaisMoraJuros(casasDecimais);
  if (versaoArquivo != 0) banco->SetLayoutVersaoArquivo(versaoArquivo);
  if (versaoLote > 0) banco->SetLayoutVersaoLote(versaoLote);
  if (!densidade.empty()) banco->SetDensidadeGravacao(densidade);
  if (!keySoftwareHouse.empty()) b.KeySoftwareHouse = keySoftwareHouse;
}

std::string TextoData(TDateTime d) { return vero::rtl::DateToStr(d, Formato()); }
std::string TextoValor(Currency v) { return vero::rtl::CurrToStr(v, Formato()); }
std::string TextoDecimal(double v) { return vero::rtl::FloatToStr(v, Formato()); }
std::string TextoInteiro(int v) { return std::to_string(v); }
std::string TextoBool(bool v) { return v ? "1" : "0"; }

template <class A>
struct TChaveGravada {
  std::string_view Chave;
  std::string (*Valor)(A&);
};

template <class A, size_t N>
void GravarSecao(TMemIniFile& ini, std::string_view secao, const TChaveGravada<A> (&tabela)[N], A& origem) {
  for (const auto& chave : tabela) ini.WriteString(secao, chave.Chave, chave.Valor(origem));
}

#define VERO_G(Chave, Expr) {Chave, [](auto& a) -> std::string { return Expr; }}

constexpr TChaveGravada<TVozuCedente> kGravaCedenteTextos[] = {
    VERO_G("CNPJCPF", a.CNPJCPF()),          VERO_G("Nome", a.Nome),
    VERO_G("FantasiaCedente", a.FantasiaCedente), VERO_G("Logradouro", a.Logradouro),
    VERO_G("Numero", a.NumeroRes),           VERO_G("Complemento", a.Complemento),
    VERO_G("Bairro", a.Bairro),              VERO_G("Cidade", a.Cidade),
    VERO_G("UF", a.UF),                      VERO_G("CEP", a.CEP),
    VERO_G("Telefone", a.Telefone),          VERO_G("CodigoCedente", a.CodigoCedente),
    VERO_G("MODALIDADE", a.Modalidade),      VERO_G("CODTRANSMISSAO", a.CodigoTransmissao),
    VERO_G("CONVENIO", a.Convenio),
};

constexpr TChaveGravada<TVozuCedente> kGravaConta[] = {
    VERO_G("Conta", a.Conta()),
    VERO_G("DigitoConta", a.ContaDigito),
    VERO_G("Agencia", a.Agencia()),
    VERO_G("DigitoAgencia", a.AgenciaDigito),
    VERO_G("DigitoVerificadorAgenciaConta", a.DigitoVerificadorAgenciaConta),
};

constexpr TChaveGravada<TVozuCedente> kGravaCedenteResto[] = {
    VERO_G("CaracTitulo", TextoInteiro(static_cast<int>(a.CaracTitulo))),
    VERO_G("TipoDocumento", TextoInteiro(static_cast<int>(a.TipoDocumento))),
    VERO_G("TipoCarteira", TextoInteiro(static_cast<int>(a.TipoCarteira))),
    VERO_G("TipoInscricao", TextoInteiro(static_cast<int>(a.TipoInscricao()))),
    VERO_G("IdentDistribuicao", TextoInteiro(static_cast<int>(a.IdentDistribuicao))),
    VERO_G("ResponEmissao", TextoInteiro(static_cast<int>(a.ResponEmissao))),
    VERO_G("Operacao", a.Operacao),
    VERO_G("CodigoFlash", a.CodigoFlash),
    VERO_G("IntegradoraBoleto", TextoInteiro(static_cast<int>(a.IntegradoraBoleto))),
    VERO_G("PIX.Chave", a.PIX()->Chave),
    VERO_G("PIX.TipoChavePIX", TextoInteiro(static_cast<int>(a.PIX()->TipoChavePIX))),
};

constexpr TChaveGravada<TVidoZizave> kGravaBanco[] = {
    VERO_G("Numero", TextoInteiro(a.Banco()->Numero())),
    VERO_G("IndiceVozu", TextoInteiro(static_cast<int>(a.Banco()->TipoCobranca()))),
    VERO_G("NumeroCorrespondente", TextoInteiro(a.Banco()->NumeroCorrespondente())),
    VERO_G("VersaoArquivo", TextoInteiro(a.Banco()->LayoutVersaoArquivo())),
    VERO_G("VersaoLote", TextoInteiro(a.Banco()->LayoutVersaoLote())),
    VERO_G("OrientacoesBanco", Juntar(a.Banco()->OrientacoesBanco())),
    VERO_G("NumeroArquivo", TextoInteiro(a.NumeroArquivo)),
    VERO_G("NomeArqRetorno", a.NomeArqRetorno),
    VERO_G("LocalPagamento", a.Banco()->LocalPagamento()),
    VERO_G("CasasDecimaisMoraJuros", TextoInteiro(a.Banco()->CasasDecimaisMoraJuros())),
    VERO_G("DensidadeGravacao", a.Banco()->DensidadeGravacao()),
    VERO_G("CIP", a.Banco()->CIP),
    VERO_G("PrefixArqRemessa", a.PrefixArqRemessa),
    VERO_G("CNAB", TextoInteiro(a.LayoutRemessa == TVozuLayoutRemessa::c240 ? 0 : 1)),
    VERO_G("Homologacao", TextoBool(a.Homologacao)),
    VERO_G("ImprimirMensagemPadrao", TextoBool(a.ImprimirMensagemPadrao)),
    VERO_G("LeCedenteRetorno", TextoBool(a.LeCedenteRetorno)),
    VERO_G("LerNossoNumeroCompleto", TextoBool(a.LerNossoNumeroCompleto)),
    VERO_G("RemoveAcentosArqRemessa", TextoBool(a.RemoveAcentosArqRemessa)),
};

constexpr TChaveGravada<TVozuArquivos> kGravaArquivos[] = {
    VERO_G("LogNivel", TextoInteiro(static_cast<int>(a.LogNivel))),
    VERO_G("PathGravarRegistro", a.PathGravarRegistro),
    VERO_G("NomeArquivoLog", a.NomeArquivoLog),
};

// The client secret and the certificate password stay out.
constexpr TChaveGravada<TVidoZizave> kGravaWebService[] = {
    VERO_G("ClientID", a.Cedente()->CedenteWS()->ClientID),
    VERO_G("KeyUser", a.Cedente()->CedenteWS()->KeyUser),
    VERO_G("IndicadorPix", TextoBool(a.Cedente()->CedenteWS()->IndicadorPix)),
    VERO_G("Scope", a.Cedente()->CedenteWS()->Scope),
    VERO_G("Ambiente", TextoInteiro(static_cast<int>(a.Configuracoes()->WebService()->Ambiente))),
    VERO_G("SSLHttpLib", TextoInteiro(static_cast<int>(a.Configuracoes()->WebService()->SSLHttpLib()))),
    VERO_G("SSLCryptLib", TextoInteiro(static_cast<int>(a.Configuracoes()->WebService()->SSLCryptLib()))),
    VERO_G("SSLXmlSignLib", TextoInteiro(static_cast<int>(a.Configuracoes()->WebService()->SSLXmlSignLib()))),
    VERO_G("SSLType", TextoInteiro(static_cast<int>(a.Configuracoes()->WebService()->SSLType()))),
    VERO_G("ArquivoCRT", a.Configuracoes()->WebService()->ArquivoCRT),
    VERO_G("ArquivoKEY", a.Configuracoes()->WebService()->ArquivoKEY),
    VERO_G("ArquivoPFX", a.Configuracoes()->WebService()->ArquivoPFX()),
};

constexpr TChaveGravada<TVozuTitulo> kGravaTitulo[] = {
    VERO_G("Sacado.Nome", a.Sacado()->NomeSacado),
    VERO_G("Sacado.CNPJCPF", a.Sacado()->CNPJCPF),
    VERO_G("Vencimento", TextoData(a.Vencimento())),
    VERO_G("DataRegistro", TextoData(a.DataRegistro)),
    VERO_G("DataDocumento", TextoData(a.DataDocumento)),
    VERO_G("NumeroDocumento", a.NumeroDocumento),
    VERO_G("DataProcessamento", TextoData(a.DataProcessamento)),
    VERO_G("NossoNumero", a.NossoNumero()),
    VERO_G("NossoNumeroCorrespondente", a.NossoNumeroCorrespondente),
    VERO_G("Carteira", a.Carteira()),
    VERO_G("ValorDocumento", TextoValor(a.ValorDocumento())),
    VERO_G("DataOcorrencia", TextoData(a.DataOcorrencia)),
    VERO_G("DataCredito", TextoData(a.DataCredito)),
    VERO_G("DataBaixa", TextoData(a.DataBaixa)),
    VERO_G("DataMoraJuros", TextoData(a.DataMoraJuros)),
    VERO_G("ValorDespesaCobranca", TextoValor(a.ValorDespesaCobranca)),
    VERO_G("ValorAbatimento", TextoValor(a.ValorAbatimento)),
    VERO_G("ValorDesconto", TextoValor(a.ValorDesconto)),
    VERO_G("ValorMoraJuros", TextoDecimal(a.ValorMoraJuros)),
    VERO_G("ValorIOF", TextoValor(a.ValorIOF)),
    VERO_G("ValorOutrasDespesas", TextoValor(a.ValorOutrasDespesas)),
    VERO_G("ValorOutrosCreditos", TextoValor(a.ValorOutrosCreditos)),
    VERO_G("ValorRecebido", TextoValor(a.ValorRecebido)),
    VERO_G("SeuNumero", a.SeuNumero),
    VERO_G("EMV", a.GetQrCode()->emv),
    VERO_G("CodTipoOcorrencia", NomeTipoOcorrencia(a.OcorrenciaOriginal()->Tipo)),
    VERO_G("DescricaoTipoOcorrencia", a.OcorrenciaOriginal()->Descricao()),
};

#undef VERO_G

}  // namespace

bool TVidoZizave::LerTextoIni(const std::string& AIniBoletos) {
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniBoletos, ini);
  bool resultado = false;

  if (ini.SectionExists("Cedente")) {
    const int tipoPessoa = ini.ReadInteger("CEDENTE", "TipoPessoa", 1);
    const int tipo = ini.ReadInteger("CEDENTE", "TipoInscricao", tipoPessoa);
    Cedente()->SetTipoInscricao(tipo == 0 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
    LerSecao(ini, "CEDENTE", kCedente, *Cedente());
    resultado = true;
  }
  if (ini.SectionExists("BoletoConfig")) LerSecao(ini, "BoletoConfig", kSwitches, *this);
  if (ini.SectionExists("Banco")) {
    LerBanco(ini, *this);
    resultado = true;
  }
  if (ini.SectionExists("Conta")) {
    LerSecao(ini, "CONTA", kConta, *Cedente());
    resultado = true;
  }
  if (ini.SectionExists("ARQUIVOS")) LerSecao(ini, "ARQUIVOS", kArquivos, *Configuracoes()->Arquivos());
  if (ini.SectionExists("WEBSERVICE")) {
    LerSecao(ini, "WEBSERVICE", kWebService, *this);
    resultado = true;
  }
  if (ini.SectionExists("Titulo") || ini.SectionExists("Titulo1")) {
    ExigirBanco(*this);
    for (int n = 1;; ++n) {
      std::string secao = "Titulo" + std::to_string(n);
      std::string numero = ini.ReadString(secao, "NumeroDocumento", "FIM");
      if (numero == "FIM" && n == 1) {
        secao = "Titulo";
        numero = ini.ReadString(secao, "NumeroDocumento", "FIM");
      }
      if (numero == "FIM") break;
      TVozuTitulo* titulo = CriarTituloNaLista();
      try {
        LerSecao(ini, secao, kTitulo, *titulo);
        LerNFes(ini, n, *titulo);
      } catch (...) {
        // Half filled, the title would go to the bank with what it missed
        // (an amount of 0); the titles read before it stay.
        ListadeBoletos()->Delete(ListadeBoletos()->IndexOf(titulo));
        throw;
      }
      resultado = true;
    }
  }
  if (ini.SectionExists("ConsultaAPI")) {
    LerConsulta(ini, *this);
    resultado = true;
  }
  return resultado;
}

std::string TVidoZizave::GravarRetornoIni(const std::string& ADir, const std::string& ANomeArquivo,
                                          bool ASomenteDados) {
  std::string dir = ADir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::unique_ptr<TMemIniFile> ini;
  if (dir.empty() && ANomeArquivo.empty())
    ini = std::make_unique<TMemIniFile>();
  else
    ini = std::make_unique<TMemIniFile>(dir + (ANomeArquivo.empty() ? std::string("Retorno.ini") : ANomeArquivo));

  GravarSecao(*ini, "CEDENTE", kGravaCedenteTextos, *Cedente());
  GravarSecao(*ini, "CONTA", kGravaConta, *Cedente());
  GravarSecao(*ini, "CEDENTE", kGravaCedenteResto, *Cedente());
  GravarSecao(*ini, "BANCO", kGravaBanco, *this);
  GravarSecao(*ini, "ARQUIVOS", kGravaArquivos, *Configuracoes()->Arquivos());
  GravarSecao(*ini, "WEBSERVICE", kGravaWebService, *this);
  if (!ASomenteDados) {
    for (int i = 0; i < ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* titulo = ListadeBoletos()->GetObject(i);
      const std::string secao = "Titulo" + std::to_string(i + 1);
      GravarSecao(*ini, secao, kGravaTitulo, *titulo);
      for (size_t m = 0; m < titulo->DescricaoMotivoRejeicaoComando.size(); ++m)
        ini->WriteString(secao, "MotivoRejeicao" + std::to_string(m + 1), titulo->DescricaoMotivoRejeicaoComando[m]);
    }
  }
  vero::rtl::TStringList linhas;
  ini->GetStrings(linhas);
  std::string texto;
  for (int i = 0; i < linhas.Count(); ++i) texto += (i ? "\r\n" : "") + linhas[i];
  if (!ini->FileName().empty()) ini->UpdateFile();
  return texto;
}

}  // namespace vero::boleto
