// The boleto INI text: the reader of the working set a client hands over
// and the writer of the return INI. Each section is one table of field rows
// (documents/core), read and written by the core INI walkers; amounts and
// dates always use the Brazilian forms, so a text written on one machine
// reads the same on any other.

#include <cmath>
#include <string_view>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {

namespace d = vero::documents;
using d::TTipoIni;
using d::TVariant;
using vero::rtl::TDateTime;
using vero::rtl::TMemIniFile;

template <class G>
using TLinha = d::TDescricaoCampo<G>;

const vero::rtl::TFormatSettings& Formato() {
  static const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}

constexpr const char* kAgora = "agora";

// The largest amount a 13-digit field in cents holds.
constexpr double kMaiorValor = 99999999999.99;

// A key the reader takes. Padrao null: a missing or empty key, or an
// integer or date it cannot read, leaves the member as it is; "agora": a
// date that is not one is the moment of reading. Maximo: the last ordinal
// of the key's enumeration (-1 when the key is no enumeration). Every amount
// goes to a remittance field of 13 digits in cents; a larger one would
// overflow the arithmetic of the writers.
template <class G>
constexpr TLinha<G> Ler(std::string_view chave, TTipoIni tipo, const char* padrao,
                        void (*atribuir)(G&, const TVariant&), int maximo = -1) {
  const bool legivelOuMantem = tipo == TTipoIni::Inteiro || tipo == TTipoIni::DataOuZero;
  uint8_t marcas = padrao == nullptr ? d::miLerSoNaoVazio : d::miVazioEhPadrao;
  if (padrao == nullptr && legivelOuMantem) marcas |= d::miIlegivelMantem;
  if (tipo == TTipoIni::Inteiro) marcas |= d::miAparar;
  if (padrao != nullptr && std::string_view(padrao) == kAgora) marcas |= d::miAgoraEhPadrao;
  TLinha<G> c = d::CampoIni<G>(chave, tipo, {nullptr, atribuir}, padrao == nullptr ? "" : padrao, marcas);
  if (maximo >= 0) c = d::NaFaixa(c, 0, maximo);
  if (tipo == TTipoIni::NumeroEstrito) c = d::NaFaixa(c, -kMaiorValor, kMaiorValor);
  return c;
}

// A key the return INI gets, its value in the kind's written form.
template <class G>
constexpr TLinha<G> Gravar(std::string_view chave, TTipoIni tipo, TVariant (*valor)(const G&)) {
  return d::CampoIni<G>(chave, tipo, {valor, nullptr});
}

// The core rows' errors in this component's words.
template <class G>
void LerSecao(const TMemIniFile& ini, std::string_view secao, d::Tabela<G> tabela, G& alvo) {
  try {
    d::LerCamposIni(ini, secao, alvo, tabela);
  } catch (const d::EValorIni& e) {
    if (e.Motivo == d::EValorIni::TMotivo::ForaDaFaixa && e.Tipo == TTipoIni::NumeroEstrito)
      throw EVidoZizave("Valor fora do limite para a chave " + e.Chave + ": " + e.Texto +
                        " (o campo comporta até 99999999999,99)");
    throw EVidoZizave("Valor inválido para a chave " + e.Chave + ": " + e.Texto);
  }
}

template <class G>
void GravarSecao(TMemIniFile& ini, std::string_view secao, d::Tabela<G> tabela, G& origem) {
  d::GravarCamposIni(ini, secao, origem, tabela);
}

bool LerData(const std::string& texto, TDateTime& data) {
  return vero::rtl::TryStrToDate(vero::rtl::Trim(texto), data, Formato());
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
E Enum(const TVariant& v) {
  return static_cast<E>(v.AsInteger());
}

Currency Centavos(const TVariant& v) {
  return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(v.AsDouble() * 10000)));
}

std::string TextoValor(Currency v) { return vero::rtl::CurrToStr(v, Formato()); }

// Read rows: G is the table's group in each section's namespace below.
#define VERO_LER(Tipo, Chave, Padrao, Corpo) \
  Ler<G>(Chave, TTipoIni::Tipo, Padrao, [](G& a, const TVariant& v) { Corpo; })
#define VERO_TXT(Chave, Padrao, Campo) VERO_LER(Texto, Chave, Padrao, Campo = v.AsString())
#define VERO_BOOL(Chave, Padrao, Campo) VERO_LER(Booleano, Chave, Padrao, Campo = v.AsBoolean())
#define VERO_DATA(Chave, Padrao, Campo) VERO_LER(DataOuZero, Chave, Padrao, Campo = v.AsDateTime())
#define VERO_VALOR(Chave, Padrao, Campo) VERO_LER(NumeroEstrito, Chave, Padrao, Campo = Centavos(v))
#define VERO_ENUM(Chave, Padrao, Max, Campo, E) \
  Ler<G>(Chave, TTipoIni::Inteiro, Padrao, [](G& a, const TVariant& v) { Campo = Enum<E>(v); }, Max)
#define VERO_ENUM_SET(Chave, Padrao, Max, Corpo) \
  Ler<G>(Chave, TTipoIni::Inteiro, Padrao, [](G& a, const TVariant& v) { Corpo; }, Max)
// Written rows. A few getters fill a cache on the way (the QR code), so the
// writer reaches the group as it stands.
#define VERO_G(Tipo, Chave, Expr)                                     \
  Gravar<G>(Chave, TTipoIni::Tipo, [](const G& g) -> TVariant {       \
    [[maybe_unused]] G& a = const_cast<G&>(g);                       \
    return Expr;                                                     \
  })
#define VERO_GTXT(Chave, Expr) VERO_G(Texto, Chave, Expr)
#define VERO_GINT(Chave, Expr) VERO_G(Inteiro, Chave, static_cast<int>(Expr))
#define VERO_GBOOL(Chave, Expr) VERO_G(Booleano, Chave, static_cast<bool>(Expr))
#define VERO_GDATA(Chave, Expr) VERO_G(DataOuZero, Chave, TVariant::DataHora(Expr))
#define VERO_GVALOR(Chave, Expr) VERO_G(Texto, Chave, TextoValor(Expr))

namespace cedente {
using G = TVozuCedente;

// Section CEDENTE. TipoPessoa and TipoInscricao are read apart, before the tax number.
constexpr TLinha<G> kLer[] = {
    VERO_TXT("Nome", nullptr, a.Nome),
    VERO_TXT("FantasiaCedente", nullptr, a.FantasiaCedente),
    VERO_LER(Texto, "CNPJCPF", nullptr, a.SetCNPJCPF(v.AsString())),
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
    VERO_ENUM("CaracTitulo", nullptr, 8, a.CaracTitulo, TVozuCaracTitulo),
    VERO_ENUM("TipoCarteira", nullptr, 2, a.TipoCarteira, TVozuTipoCarteira),
    VERO_ENUM_SET("TipoDocumento", nullptr, 1, a.TipoDocumento = static_cast<TVozuTipoDocumento>(v.AsInteger() + 1)),
    VERO_TXT("DigitoVerificadorAgenciaConta", nullptr, a.DigitoVerificadorAgenciaConta),
    VERO_ENUM("IdentDistribuicao", nullptr, 1, a.IdentDistribuicao, TVozuIdentDistribuicao),
    VERO_TXT("Operacao", nullptr, a.Operacao),
    VERO_TXT("CodigoFlash", nullptr, a.CodigoFlash),
    VERO_ENUM("IntegradoraBoleto", nullptr, 1, a.IntegradoraBoleto, TVozuIntegradoraBoleto),
    VERO_TXT("PIX.Chave", "", a.PIX()->Chave),
    VERO_ENUM("PIX.TipoChavePIX", "0", 5, a.PIX()->TipoChavePIX, TVozuPIXTipoChave),
    VERO_ENUM_SET("LAYOUTBOL", nullptr, 10,
                  if (auto* engine = a.VidoZizave()->ZovoVidadaVO()) engine->LayOut = Enum<TZovaVezEduZur>(v)),
    VERO_ENUM("RespEmis", nullptr, 4, a.ResponEmissao, TVozuResponEmissao),
};

// The return INI's CEDENTE, written in two parts around CONTA.
constexpr TLinha<G> kGravarTextos[] = {
    VERO_GTXT("CNPJCPF", a.CNPJCPF()),
    VERO_GTXT("Nome", a.Nome),
    VERO_GTXT("FantasiaCedente", a.FantasiaCedente),
    VERO_GTXT("Logradouro", a.Logradouro),
    VERO_GTXT("Numero", a.NumeroRes),
    VERO_GTXT("Complemento", a.Complemento),
    VERO_GTXT("Bairro", a.Bairro),
    VERO_GTXT("Cidade", a.Cidade),
    VERO_GTXT("UF", a.UF),
    VERO_GTXT("CEP", a.CEP),
    VERO_GTXT("Telefone", a.Telefone),
    VERO_GTXT("CodigoCedente", a.CodigoCedente),
    VERO_GTXT("MODALIDADE", a.Modalidade),
    VERO_GTXT("CODTRANSMISSAO", a.CodigoTransmissao),
    VERO_GTXT("CONVENIO", a.Convenio),
};

constexpr TLinha<G> kGravarResto[] = {
    VERO_GINT("CaracTitulo", a.CaracTitulo),
    VERO_GINT("TipoDocumento", a.TipoDocumento),
    VERO_GINT("TipoCarteira", a.TipoCarteira),
    VERO_GINT("TipoInscricao", a.TipoInscricao()),
    VERO_GINT("IdentDistribuicao", a.IdentDistribuicao),
    VERO_GINT("ResponEmissao", a.ResponEmissao),
    VERO_GTXT("Operacao", a.Operacao),
    VERO_GTXT("CodigoFlash", a.CodigoFlash),
    VERO_GINT("IntegradoraBoleto", a.IntegradoraBoleto),
    VERO_GTXT("PIX.Chave", a.PIX()->Chave),
    VERO_GINT("PIX.TipoChavePIX", a.PIX()->TipoChavePIX),
};

// Section CONTA.
constexpr TLinha<G> kLerConta[] = {
    VERO_LER(Texto, "Conta", nullptr, a.SetConta(v.AsString())),
    VERO_TXT("DigitoConta", nullptr, a.ContaDigito),
    VERO_LER(Texto, "Agencia", nullptr, a.SetAgencia(v.AsString())),
    VERO_TXT("DigitoAgencia", nullptr, a.AgenciaDigito),
    VERO_TXT("DigitoVerificadorAgenciaConta", nullptr, a.DigitoVerificadorAgenciaConta),
};

constexpr TLinha<G> kGravarConta[] = {
    VERO_GTXT("Conta", a.Conta()),
    VERO_GTXT("DigitoConta", a.ContaDigito),
    VERO_GTXT("Agencia", a.Agencia()),
    VERO_GTXT("DigitoAgencia", a.AgenciaDigito),
    VERO_GTXT("DigitoVerificadorAgenciaConta", a.DigitoVerificadorAgenciaConta),
};
}  // namespace cedente

namespace componente {
using G = TVidoZizave;

// Section BoletoConfig; the same switches are taken from BANCO when present.
constexpr TLinha<G> kSwitches[] = {
    VERO_TXT("PrefixArqRemessa", nullptr, a.PrefixArqRemessa),
    VERO_BOOL("Homologacao", nullptr, a.Homologacao),
    VERO_BOOL("ImprimirMensagemPadrao", nullptr, a.ImprimirMensagemPadrao),
    VERO_BOOL("LeCedenteRetorno", nullptr, a.LeCedenteRetorno),
    VERO_BOOL("LerNossoNumeroCompleto", nullptr, a.LerNossoNumeroCompleto),
    VERO_BOOL("RemoveAcentosArqRemessa", nullptr, a.RemoveAcentosArqRemessa),
};

constexpr TLinha<G> kGravarBanco[] = {
    VERO_GINT("Numero", a.Banco()->Numero()),
    VERO_GINT("IndiceVozu", a.Banco()->TipoCobranca()),
    VERO_GINT("NumeroCorrespondente", a.Banco()->NumeroCorrespondente()),
    VERO_GINT("VersaoArquivo", a.Banco()->LayoutVersaoArquivo()),
    VERO_GINT("VersaoLote", a.Banco()->LayoutVersaoLote()),
    VERO_GTXT("OrientacoesBanco", Juntar(a.Banco()->OrientacoesBanco())),
    VERO_GINT("NumeroArquivo", a.NumeroArquivo),
    VERO_GTXT("NomeArqRetorno", a.NomeArqRetorno),
    VERO_GTXT("LocalPagamento", a.Banco()->LocalPagamento()),
    VERO_GINT("CasasDecimaisMoraJuros", a.Banco()->CasasDecimaisMoraJuros()),
    VERO_GTXT("DensidadeGravacao", a.Banco()->DensidadeGravacao()),
    VERO_GTXT("CIP", a.Banco()->CIP),
    VERO_GTXT("PrefixArqRemessa", a.PrefixArqRemessa),
    VERO_GINT("CNAB", a.LayoutRemessa == TVozuLayoutRemessa::c240 ? 0 : 1),
    VERO_GBOOL("Homologacao", a.Homologacao),
    VERO_GBOOL("ImprimirMensagemPadrao", a.ImprimirMensagemPadrao),
    VERO_GBOOL("LeCedenteRetorno", a.LeCedenteRetorno),
    VERO_GBOOL("LerNossoNumeroCompleto", a.LerNossoNumeroCompleto),
    VERO_GBOOL("RemoveAcentosArqRemessa", a.RemoveAcentosArqRemessa),
};

constexpr TLinha<G> kWebService[] = {
    VERO_TXT("ClientID", nullptr, a.Cedente()->CedenteWS()->ClientID),
    VERO_TXT("ClientSecret", nullptr, a.Cedente()->CedenteWS()->ClientSecret),
    VERO_TXT("KeyUser", nullptr, a.Cedente()->CedenteWS()->KeyUser),
    VERO_BOOL("IndicadorPix", nullptr, a.Cedente()->CedenteWS()->IndicadorPix),
    VERO_TXT("Scope", nullptr, a.Cedente()->CedenteWS()->Scope),
    VERO_LER(Booleano, "UseCertificateHTTP", nullptr,
             a.Configuracoes()->WebService()->SetUseCertificateHTTP(v.AsBoolean())),
    VERO_ENUM("Ambiente", nullptr, 2, a.Configuracoes()->WebService()->Ambiente, TTipoAmbienteWS),
    VERO_ENUM_SET("SSLHttpLib", nullptr, 4,
                  a.Configuracoes()->WebService()->SetSSLHttpLib(Enum<vero::documents::TSSLHttpLib>(v))),
    VERO_ENUM_SET("SSLCryptLib", nullptr, 4,
                  a.Configuracoes()->WebService()->SetSSLCryptLib(Enum<vero::documents::TSSLCryptLib>(v))),
    VERO_ENUM_SET("SSLXmlSignLib", nullptr, 4,
                  a.Configuracoes()->WebService()->SetSSLXmlSignLib(Enum<vero::documents::TSSLXmlSignLib>(v))),
    VERO_ENUM_SET("SSLType", nullptr, 7,
                  a.Configuracoes()->WebService()->SetSSLType(Enum<vero::documents::TSSLType>(v))),
    VERO_TXT("VersaoDF", nullptr, a.Configuracoes()->WebService()->VersaoDF),
    VERO_LER(Texto, "Senha", nullptr, a.Configuracoes()->WebService()->SetSenha(v.AsString())),
    VERO_TXT("ArquivoCRT", nullptr, a.Configuracoes()->WebService()->ArquivoCRT),
    VERO_TXT("ArquivoKEY", nullptr, a.Configuracoes()->WebService()->ArquivoKEY),
    VERO_LER(Texto, "ArquivoPFX", nullptr, a.Configuracoes()->WebService()->SetArquivoPFX(v.AsString())),
};

// The client secret and the certificate password stay out.
constexpr TLinha<G> kGravarWebService[] = {
    VERO_GTXT("ClientID", a.Cedente()->CedenteWS()->ClientID),
    VERO_GTXT("KeyUser", a.Cedente()->CedenteWS()->KeyUser),
    VERO_GBOOL("IndicadorPix", a.Cedente()->CedenteWS()->IndicadorPix),
    VERO_GTXT("Scope", a.Cedente()->CedenteWS()->Scope),
    VERO_GINT("Ambiente", a.Configuracoes()->WebService()->Ambiente),
    VERO_GINT("SSLHttpLib", a.Configuracoes()->WebService()->SSLHttpLib()),
    VERO_GINT("SSLCryptLib", a.Configuracoes()->WebService()->SSLCryptLib()),
    VERO_GINT("SSLXmlSignLib", a.Configuracoes()->WebService()->SSLXmlSignLib()),
    VERO_GINT("SSLType", a.Configuracoes()->WebService()->SSLType()),
    VERO_GTXT("ArquivoCRT", a.Configuracoes()->WebService()->ArquivoCRT),
    VERO_GTXT("ArquivoKEY", a.Configuracoes()->WebService()->ArquivoKEY),
    VERO_GTXT("ArquivoPFX", a.Configuracoes()->WebService()->ArquivoPFX()),
};
}  // namespace componente

namespace arquivos {
using G = TVozuArquivos;

constexpr TLinha<G> kLer[] = {
    VERO_ENUM("LogNivel", nullptr, 4, a.LogNivel, TNivelLog),
    VERO_TXT("PathGravarRegistro", nullptr, a.PathGravarRegistro),
    VERO_TXT("NomeArquivoLog", nullptr, a.NomeArquivoLog),
};

constexpr TLinha<G> kGravar[] = {
    VERO_GINT("LogNivel", a.LogNivel),
    VERO_GTXT("PathGravarRegistro", a.PathGravarRegistro),
    VERO_GTXT("NomeArquivoLog", a.NomeArquivoLog),
};
}  // namespace arquivos

namespace titulo {
using G = TVozuTitulo;

// Title keys in the order they are applied.
constexpr TLinha<G> kLer[] = {
    VERO_ENUM("Aceite", "1", 1, a.Aceite, TVozuAceiteTitulo),
    VERO_ENUM("Sacado.Pessoa", "2", 3, a.Sacado()->Pessoa, TVozuPessoa),
    VERO_ENUM("OcorrenciaOriginal.TipoOcorrencia", "0", kQuantidadeTiposOcorrencia - 1, a.OcorrenciaOriginal()->Tipo,
              TVozuTipoOcorrencia),
    VERO_ENUM_SET("TipoDiasProtesto", "0", 1, a.SetTipoDiasProtesto(Enum<TVozuTipoDiasIntrucao>(v))),
    VERO_ENUM_SET("TipoDiasNegativacao", "0", 1, a.SetTipoDiasNegativacao(Enum<TVozuTipoDiasIntrucao>(v))),
    VERO_TXT("OrgaoNegativador", "", a.OrgaoNegativador),
    VERO_ENUM("TipoImpressao", "1", 255, a.TipoImpressao, uint8_t),
    VERO_ENUM("TipoDesconto", "0", 7, a.TipoDesconto, TVozuTipoDesconto),
    VERO_ENUM("TipoDesconto2", "0", 7, a.TipoDesconto2, TVozuTipoDesconto),
    VERO_ENUM("TipoDesconto3", "0", 7, a.TipoDesconto3, TVozuTipoDesconto),
    VERO_ENUM("CodigoDesconto", "0", 2, a.CodigoDesconto, TVozuCodigoDesconto),
    VERO_ENUM("CarteiraEnvio", "0", 2, a.CarteiraEnvio, TVozuCarteiraEnvio),
    VERO_BOOL("MultaValorFixo", "0", a.MultaValorFixo),
    VERO_ENUM("CodigoNegativacao", "3", 7, a.CodigoNegativacao, TVozuCodigoNegativacao),
    VERO_LER(DataOuZero, "Vencimento", kAgora, a.SetVencimento(v.AsDateTime())),
    VERO_DATA("DataDocumento", kAgora, a.DataDocumento),
    VERO_DATA("DataProcessamento", kAgora, a.DataProcessamento),
    VERO_DATA("DataAbatimento", "0", a.DataAbatimento),
    VERO_DATA("DataDesconto", "0", a.DataDesconto),
    VERO_DATA("DataDesconto2", "0", a.DataDesconto2),
    VERO_DATA("DataDesconto3", "0", a.DataDesconto3),
    VERO_DATA("DataMoraJuros", "0", a.DataMoraJuros),
    VERO_DATA("DataMulta", "0", a.DataMulta),
    VERO_LER(Inteiro, "DiasDeProtesto", "0", a.SetDiasDeProtesto(v.AsInteger())),
    VERO_LER(DataOuZero, "DataProtesto", "0", if (a.DiasDeProtesto() == 0) a.SetDataProtesto(v.AsDateTime())),
    VERO_LER(Inteiro, "DiasDeNegativacao", "0", a.SetDiasDeNegativacao(v.AsInteger())),
    VERO_LER(DataOuZero, "DataNegativacao", "0", if (a.DiasDeNegativacao() == 0) a.SetDataNegativacao(v.AsDateTime())),
    VERO_DATA("DataBaixa", "0", a.DataBaixa),
    VERO_DATA("DataLimitePagto", "0", a.DataLimitePagto),
    VERO_LER(Texto, "LocalPagamento", "", if (!vero::rtl::Trim(v.AsString()).empty()) a.LocalPagamento = v.AsString()),
    VERO_TXT("NumeroDocumento", nullptr, a.NumeroDocumento),
    VERO_TXT("Especie", nullptr, a.EspecieDoc),
    VERO_LER(Texto, "Carteira", "", a.SetCarteira(vero::rtl::Trim(v.AsString()))),
    VERO_LER(Texto, "NossoNumero", "", a.SetNossoNumero(v.AsString())),
    VERO_TXT("NossoNumeroCorrespondente", "", a.NossoNumeroCorrespondente),
    VERO_LER(NumeroEstrito, "ValorDocumento", nullptr, a.SetValorDocumento(Centavos(v))),
    VERO_TXT("Sacado.NomeSacado", "", a.Sacado()->NomeSacado),
    VERO_LER(Texto, "Sacado.CNPJCPF", "", a.Sacado()->CNPJCPF = vero::foundation::OnlyAlphaNum(v.AsString())),
    VERO_TXT("Sacado.Logradouro", "", a.Sacado()->Logradouro),
    VERO_TXT("Sacado.Numero", "", a.Sacado()->Numero),
    VERO_TXT("Sacado.Bairro", "", a.Sacado()->Bairro),
    VERO_TXT("Sacado.Complemento", "", a.Sacado()->Complemento),
    VERO_TXT("Sacado.Cidade", "", a.Sacado()->Cidade),
    VERO_TXT("Sacado.UF", "", a.Sacado()->UF),
    VERO_LER(Texto, "Sacado.CEP", "", a.Sacado()->CEP = vero::foundation::OnlyNumber(v.AsString())),
    VERO_TXT("Sacado.Email", nullptr, a.Sacado()->Email),
    VERO_TXT("EspecieMod", nullptr, a.EspecieMod),
    VERO_LER(Texto, "Mensagem", "", a.Mensagem = Linhas(v.AsString())),
    VERO_LER(Texto, "Detalhamento", "", a.Detalhamento = Linhas(v.AsString())),
    VERO_LER(Texto, "Informativo", "", a.Informativo = Linhas(v.AsString())),
    VERO_TXT("Instrucao1", nullptr, a.Instrucao1),
    VERO_TXT("Instrucao2", nullptr, a.Instrucao2),
    VERO_TXT("Instrucao3", nullptr, a.Instrucao3),
    VERO_LER(Inteiro, "TotalParcelas", nullptr, a.SetTotalParcelas(v.AsInteger())),
    VERO_LER(Inteiro, "Parcela", nullptr, a.SetParcela(v.AsInteger())),
    VERO_VALOR("ValorAbatimento", nullptr, a.ValorAbatimento),
    VERO_VALOR("ValorDesconto", nullptr, a.ValorDesconto),
    VERO_VALOR("ValorDesconto2", nullptr, a.ValorDesconto2),
    VERO_VALOR("ValorDesconto3", nullptr, a.ValorDesconto3),
    VERO_LER(NumeroEstrito, "ValorMoraJuros", nullptr, a.ValorMoraJuros = v.AsDouble()),
    VERO_VALOR("ValorIOF", nullptr, a.ValorIOF),
    VERO_VALOR("ValorOutrasDespesas", nullptr, a.ValorOutrasDespesas),
    VERO_TXT("SeuNumero", nullptr, a.SeuNumero),
    VERO_LER(NumeroEstrito, "PercentualMulta", nullptr, a.PercentualMulta = v.AsDouble()),
    VERO_LER(Texto, "CodigoMora", "1",
             a.SetCodigoMora(v.AsString());
             if (a.ValorMoraJuros > 0 && a.CodigoMora() == "0") a.SetCodigoMora("1")),
    VERO_ENUM("CodigoMulta", "0", 2, a.CodigoMulta, TVozuCodigoMulta),
    VERO_ENUM("CodigoMoraJuros", "2", 4, a.CodigoMoraJuros, TVozuCodigoJuros),
    VERO_LER(Texto, "CodigoGeracao", "2", a.SetCodigoGeracao(v.AsString())),
    VERO_TXT("Competencia", nullptr, a.Competencia),
    VERO_TXT("ArquivoLogoEmp", nullptr, a.ArquivoLogoEmp),
    VERO_BOOL("Verso", "0", a.Verso),
    VERO_ENUM("Sacado.SacadoAvalista.Pessoa", "2", 3, a.Sacado()->SacadoAvalista()->Pessoa, TVozuPessoa),
    VERO_TXT("Sacado.SacadoAvalista.NomeAvalista", "", a.Sacado()->SacadoAvalista()->NomeAvalista),
    VERO_TXT("Sacado.SacadoAvalista.CNPJCPF", "", a.Sacado()->SacadoAvalista()->CNPJCPF),
    VERO_TXT("Sacado.SacadoAvalista.Logradouro", "", a.Sacado()->SacadoAvalista()->Logradouro),
    VERO_TXT("Sacado.SacadoAvalista.Numero", "", a.Sacado()->SacadoAvalista()->Numero),
    VERO_TXT("Sacado.SacadoAvalista.Complemento", "", a.Sacado()->SacadoAvalista()->Complemento),
    VERO_TXT("Sacado.SacadoAvalista.Bairro", "", a.Sacado()->SacadoAvalista()->Bairro),
    VERO_TXT("Sacado.SacadoAvalista.Cidade", "", a.Sacado()->SacadoAvalista()->Cidade),
    VERO_TXT("Sacado.SacadoAvalista.UF", "", a.Sacado()->SacadoAvalista()->UF),
    VERO_TXT("Sacado.SacadoAvalista.CEP", "", a.Sacado()->SacadoAvalista()->CEP),
    VERO_TXT("Sacado.SacadoAvalista.Email", "", a.Sacado()->SacadoAvalista()->Email),
    VERO_TXT("Sacado.SacadoAvalista.Fone", "", a.Sacado()->SacadoAvalista()->Fone),
    VERO_TXT("Sacado.SacadoAvalista.InscricaoNr", "", a.Sacado()->SacadoAvalista()->InscricaoNr),
    VERO_TXT("QrCode.emv", "", a.GetQrCode()->emv),
    VERO_TXT("QrCode.url", "", a.GetQrCode()->url),
    VERO_TXT("QrCode.txId", "", a.GetQrCode()->txId),
    VERO_ENUM("TipoPagamento", "2", 3, a.TipoPagamento, TTipo_Pagamento),
    VERO_LER(Inteiro, "QtdePagamentoParcial", "0", a.QtdePagamentoParcial = v.AsInteger()),
    VERO_LER(Inteiro, "QtdeParcelas", "0", a.QtdeParcelas = v.AsInteger()),
    VERO_VALOR("ValorMinPagamento", nullptr, a.ValorMinPagamento),
    VERO_VALOR("ValorMaxPagamento", nullptr, a.ValorMaxPagamento),
    VERO_VALOR("PercentualMinPagamento", nullptr, a.PercentualMinPagamento),
    VERO_VALOR("PercentualMaxPagamento", nullptr, a.PercentualMaxPagamento),
};

constexpr TLinha<G> kGravar[] = {
    VERO_GTXT("Sacado.Nome", a.Sacado()->NomeSacado),
    VERO_GTXT("Sacado.CNPJCPF", a.Sacado()->CNPJCPF),
    VERO_GDATA("Vencimento", a.Vencimento()),
    VERO_GDATA("DataRegistro", a.DataRegistro),
    VERO_GDATA("DataDocumento", a.DataDocumento),
    VERO_GTXT("NumeroDocumento", a.NumeroDocumento),
    VERO_GDATA("DataProcessamento", a.DataProcessamento),
    VERO_GTXT("NossoNumero", a.NossoNumero()),
    VERO_GTXT("NossoNumeroCorrespondente", a.NossoNumeroCorrespondente),
    VERO_GTXT("Carteira", a.Carteira()),
    VERO_GVALOR("ValorDocumento", a.ValorDocumento()),
    VERO_GDATA("DataOcorrencia", a.DataOcorrencia),
    VERO_GDATA("DataCredito", a.DataCredito),
    VERO_GDATA("DataBaixa", a.DataBaixa),
    VERO_GDATA("DataMoraJuros", a.DataMoraJuros),
    VERO_GVALOR("ValorDespesaCobranca", a.ValorDespesaCobranca),
    VERO_GVALOR("ValorAbatimento", a.ValorAbatimento),
    VERO_GVALOR("ValorDesconto", a.ValorDesconto),
    VERO_G(NumeroEstrito, "ValorMoraJuros", a.ValorMoraJuros),
    VERO_GVALOR("ValorIOF", a.ValorIOF),
    VERO_GVALOR("ValorOutrasDespesas", a.ValorOutrasDespesas),
    VERO_GVALOR("ValorOutrosCreditos", a.ValorOutrosCreditos),
    VERO_GVALOR("ValorRecebido", a.ValorRecebido),
    VERO_GTXT("SeuNumero", a.SeuNumero),
    VERO_GTXT("EMV", a.GetQrCode()->emv),
    VERO_GTXT("CodTipoOcorrencia", NomeTipoOcorrencia(a.OcorrenciaOriginal()->Tipo)),
    VERO_GTXT("DescricaoTipoOcorrencia", a.OcorrenciaOriginal()->Descricao()),
};
}  // namespace titulo

namespace nfe {
using G = TVozuDadosNFe;

constexpr TLinha<G> kLer[] = {
    VERO_TXT("NumNFe", "", a.NumNFe),
    VERO_VALOR("ValorNFe", "0", a.ValorNFe),
    VERO_DATA("EmissaoNFe", "0", a.EmissaoNFe),
};
}  // namespace nfe

// Section ConsultaAPI after its dates: plain keys, 0 or empty when missing.
namespace consulta {
using F = TVidoZizaveWSFiltroConsulta;

constexpr TLinha<F> kLer[] = {
    d::CampoIni("cnpjCpfPagador", TTipoIni::Texto, d::Membro<&F::CnpjCpfPagador>()),
    d::CampoIni("ContaCaucao", TTipoIni::Inteiro, d::Membro<&F::ContaCaucao>(), "0"),
    d::CampoIni("CodigoEstadoTituloCobranca", TTipoIni::Inteiro, d::Membro<&F::CodigoEstadoTituloCobranca>(), "0"),
    d::CampoIni("ModalidadeCobranca", TTipoIni::Inteiro, d::Membro<&F::ModalidadeCobranca>(), "0"),
    d::CampoIni("Carteira", TTipoIni::Inteiro, d::Membro<&F::Carteira>(), "0"),
    d::CampoIni("CarteiraVariacao", TTipoIni::Inteiro, d::Membro<&F::CarteiraVariacao>(), "0"),
    d::CampoIni("NumeroProtocolo", TTipoIni::Inteiro, d::Membro<&F::NumeroProtocolo>(), "0"),
    d::CampoIni("IndiceContinuidade", TTipoIni::Inteiro, d::Membro<&F::IndiceContinuidade>(), "0"),
    d::CampoIni("Identificador", TTipoIni::Texto, d::Membro<&F::Identificador>()),
};
}  // namespace consulta

#undef VERO_LER
#undef VERO_TXT
#undef VERO_BOOL
#undef VERO_DATA
#undef VERO_VALOR
#undef VERO_ENUM
#undef VERO_ENUM_SET
#undef VERO_G
#undef VERO_GTXT
#undef VERO_GINT
#undef VERO_GBOOL
#undef VERO_GDATA
#undef VERO_GVALOR

void ExigirBanco(TVidoZizave& b) {
  if (vero::rtl::Trim(b.Banco()->Nome()) == "Não definido")
    throw EVidoZizave("Banco não definido ou não implementado no VidoZizave!");
}

void LerNFes(const TMemIniFile& ini, int n, TVozuTitulo& titulo) {
  const std::string base = "NFe" + std::to_string(n);
  auto adicionar = [&](const std::string& secao, const std::string& chave) {
    TVozuDadosNFe* nfe = titulo.CriarNFeNaLista();
    nfe->ChaveNFe = chave;
    LerSecao(ini, secao, nfe::kLer, *nfe);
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
  d::LerCamposIni(ini, s, *f, consulta::kLer);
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
  LerSecao(ini, s, componente::kSwitches, b);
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

}  // namespace

bool TVidoZizave::LerTextoIni(const std::string& AIniBoletos) {
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniBoletos, ini);
  bool resultado = false;

  if (ini.SectionExists("Cedente")) {
    const int tipoPessoa = ini.ReadInteger("CEDENTE", "TipoPessoa", 1);
    const int tipo = ini.ReadInteger("CEDENTE", "TipoInscricao", tipoPessoa);
    Cedente()->SetTipoInscricao(tipo == 0 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
    LerSecao(ini, "CEDENTE", cedente::kLer, *Cedente());
    resultado = true;
  }
  if (ini.SectionExists("BoletoConfig")) LerSecao(ini, "BoletoConfig", componente::kSwitches, *this);
  if (ini.SectionExists("Banco")) {
    LerBanco(ini, *this);
    resultado = true;
  }
  if (ini.SectionExists("Conta")) {
    LerSecao(ini, "CONTA", cedente::kLerConta, *Cedente());
    resultado = true;
  }
  if (ini.SectionExists("ARQUIVOS")) LerSecao(ini, "ARQUIVOS", arquivos::kLer, *Configuracoes()->Arquivos());
  if (ini.SectionExists("WEBSERVICE")) {
    LerSecao(ini, "WEBSERVICE", componente::kWebService, *this);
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
        LerSecao(ini, secao, titulo::kLer, *titulo);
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

  GravarSecao(*ini, "CEDENTE", cedente::kGravarTextos, *Cedente());
  GravarSecao(*ini, "CONTA", cedente::kGravarConta, *Cedente());
  GravarSecao(*ini, "CEDENTE", cedente::kGravarResto, *Cedente());
  GravarSecao(*ini, "BANCO", componente::kGravarBanco, *this);
  GravarSecao(*ini, "ARQUIVOS", arquivos::kGravar, *Configuracoes()->Arquivos());
  GravarSecao(*ini, "WEBSERVICE", componente::kGravarWebService, *this);
  if (!ASomenteDados) {
    for (int i = 0; i < ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* titulo = ListadeBoletos()->GetObject(i);
      const std::string secao = "Titulo" + std::to_string(i + 1);
      GravarSecao(*ini, secao, titulo::kGravar, *titulo);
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
