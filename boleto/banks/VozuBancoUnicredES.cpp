/*
 * Runs bank 136 on top of TVozuBancoUnicredRS, replacing the records, codes and tables that
 * differ. The constructor installs the layouts declared at the top over the inherited set. In a
 * remittance the title's settings pass through small code methods for fine, interest, discount,
 * protest and pledge, then into one CNAB 400 record built here or into values for the inherited
 * CNAB 240 segment builder. The CNAB 400 return is read here in full, the CNAB 240 one by the base
 * under a wider nosso número limit. The bank's name and number size are changed only while such a
 * call runs.
 */
#include "boleto/banks/VozuBancoUnicredES.h"

#include "boleto/banks/tabelas/VozuBancoUnicredESOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::Trim;

namespace {
// This name labels the layouts; the name printed in the files comes from Nome.
constexpr std::string_view kBanco = "Unicred do Brasil";
// With this batch version the files name the bank by its short name.
constexpr int kVersaoNomeCurto = 944;

// Positions 59 to 72 hold one fourteen-digit beneficiary code instead of the account and its
// digits, so those fields are removed before Beneficiario is added. Ambiente is a fixed text of
// seventeen characters, its last one a blank that fills the field.
constexpr TDiferencaCNAB kDifHeader240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"Beneficiario", 59, 14, F::Numero}),
    IncluirCampo({"Zeros172", 172, 3, F::Numero, "000"}),
    IncluirCampo({"Ambiente", 175, 17, F::Texto, "REMESSA-PRODUCAO "}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderArquivo240, kDifHeader240};
  return t;
}

// Unlike the file header, the batch header keeps the account, placed at 60 to 72 with its digit at
// 73. MontarHeaderRemessa240 therefore pads it to thirteen.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"Conta", 60, 13, F::Numero}),
    TrocarCampo({"ContaDigito", 73, 1, F::Texto}),
    IncluirCampo({"Zeros208", 208, 2, F::Numero, "00"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Segment P as Unicred's, with the pledge flag.
TLayoutCNAB SegmentoP() {
  // The base's differences are copied and Caucao is added at the end, which leaves the base's own
  // list untouched. The vector is static and set up before t, because t is built from it and both
  // then last as long as the program.
  static const std::vector<TDiferencaCNAB> diferencas = [] {
    std::vector<TDiferencaCNAB> d;
    for (const TDiferencaCNAB& x : TVozuBancoUnicredRS::DiferencasSegmentoP()) d.push_back(x);
    d.push_back(IncluirCampo({"Caucao", 108, 1, F::Texto}));
    return d;
  }();
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoP, diferencas};
  return t;
}

// Some standard fields are removed because their positions serve others here: SeuNumeroControle
// starts at 111, the discount code sits at 150, the daily discount starts at 180 and the nosso
// número at 193. Fields with a value in the table, such as Banco, N106 and the zero fillers, are
// fixed and not passed by MontarDetalheRemessa400. DataDesconto is text because it arrives already
// formatted, with 000000 for no date.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("NumeroDocumento"),
    RemoverCampo("Aceite"),
    RemoverCampo("ValorDesconto"),
    RemoverCampo("ValorIOF"),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    TrocarCampo({"CidadeSacado", 335, 20, F::Texto}),
    TrocarCampo({"UFSacado", 355, 2, F::Texto}),
    IncluirCampo({"Agencia", 2, 5, F::Numero}),
    IncluirCampo({"AgenciaDigito", 7, 1, F::Texto}),
    IncluirCampo({"Conta", 8, 12, F::Numero}),
    IncluirCampo({"ContaDigito", 20, 1, F::Texto}),
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Zeros25", 25, 13, F::Numero, "0"}),
    IncluirCampo({"Banco", 63, 3, F::Numero, "136"}),
    IncluirCampo({"Zeros66", 66, 2, F::Numero, "00"}),
    IncluirCampo({"Zero93", 93, 1, F::Numero, "0"}),
    IncluirCampo({"CodigoMulta", 94, 1, F::Texto}),
    IncluirCampo({"ValorMulta", 95, 10, F::Numero}),
    IncluirCampo({"CodigoMora", 105, 1, F::Texto}),
    IncluirCampo({"N106", 106, 1, F::Texto, "N"}),
    IncluirCampo({"Caucao", 107, 1, F::Texto}),
    IncluirCampo({"SeuNumeroControle", 111, 10, F::Texto}),
    IncluirCampo({"Zeros140", 140, 10, F::Numero, "0"}),
    IncluirCampo({"CodigoDesconto", 150, 1, F::Texto}),
    IncluirCampo({"Zero157", 157, 1, F::Numero, "0"}),
    IncluirCampo({"Protesto", 158, 1, F::Texto}),
    IncluirCampo({"DiasProtesto", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"ValorDescontoDiario", 180, 13, F::Centavos}),
    IncluirCampo({"NossoNumero", 193, 11, F::Numero}),
    IncluirCampo({"Zeros204", 204, 2, F::Numero, "00"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// NumeroArquivo ends at 107, right before the company code that ProcessarRetorno400 compares with
// the assignor's.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    TrocarCampo({"NumeroArquivo", 101, 7, F::Numero}),
    IncluirCampo({"CodigoEmpresa", 108, 14, F::Texto}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// SeuNumero is removed and added again at its own place, 280. The nosso número takes seventeen
// positions from 46, which is why ProcessarRetorno400 raises the size limit. Motivos holds four
// codes of two characters, and Origem decides how the occurrence is read.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    RemoverCampo("SeuNumero"),
    RemoverCampo("ValorOutrosCreditos"),
    RemoverCampo("ValorOutrasDespesas"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("Aceite"),
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    TrocarCampo({"ValorRecebido", 306, 13, F::Centavos}),
    TrocarCampo({"Motivos", 319, 8, F::Texto}),
    IncluirCampo({"Agencia", 18, 4, F::Texto}),
    IncluirCampo({"AgenciaDigito", 22, 1, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Texto}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 46, 17, F::Texto}),
    IncluirCampo({"ValorPago", 254, 13, F::Centavos}),
    IncluirCampo({"SeuNumero", 280, 26, F::Texto}),
    IncluirCampo({"Origem", 327, 2, F::Numero}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Unicred's records with this layout's own.
const TLayoutsCNAB& LayoutsCNAB() {
  // The inherited set is copied and five of its records replaced, so the other records stay as the
  // base has them and the base's own set does not change. The lambda runs once, on the first call.
  static const TLayoutsCNAB kLayouts = [] {
    TLayoutsCNAB l = TVozuBancoUnicredRS::LayoutsUnicred();
    l.HeaderArquivo240 = &HeaderArquivo240;
    l.HeaderLote240 = &HeaderLote240;
    l.SegmentoP = &SegmentoP;
    l.Detalhe400 = &Detalhe400;
    l.Retorno400 = &Retorno400;
    return l;
  }();
  return kLayouts;
}

// The readers of the CNAB 240 return below take segments T and U straight from the standard,
// without differences of this bank.
TLayoutCNAB SegmentoT() { return PadraoCNAB(TRegistroPadraoCNAB::SegmentoT); }
TLayoutCNAB SegmentoU() { return PadraoCNAB(TRegistroPadraoCNAB::SegmentoU); }

// The choice follows the layout set for the remittance; the content of the return line is not
// looked at.
bool Layout240(const TVozuBancoClass& banco) {
  return banco.VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240;
}

// A code missing from the table gives an empty text. DescricaoTipoOcorrencia and
// DescricaoMotivoRejeicao test for that to go on to their next choice.
std::string TextoDaTabela(TTabelaOcorrenciasCNAB tabela, int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(tabela, codigo);
  return o != nullptr ? std::string(o->Texto) : std::string();
}

// The fine of a rate: (1 + rate) to four decimals times the amount, cut to
// four decimals, less the amount, cut to the cent.
int64_t MultaPercentualEmCentavos(TVozuTitulo* titulo) {
  // For 1000.00 at 2 percent the factor is 10200 ten-thousandths and the product 1020.0000; less
  // the amount that leaves 20.0000, returned as 2000 cents. For 33.33 it is 33.9966 less 33.3300,
  // and 0.6666 is cut to 66 cents.
  const int64_t fator = Currency::FromDouble(1 + titulo->PercentualMulta / 100.0).Raw();
  const Currency documento = titulo->ValorDocumento();
  // Both factors are scaled by ten thousand, so their product is computed in 128 bits to keep
  // large amounts from overflowing before the scale is divided out.
  const auto produto = static_cast<int64_t>(static_cast<__int128>(documento.Raw()) * fator / Currency::Scale);
  return (produto - documento.Raw()) / 100;
}

// The value of the fine field by its code: an amount or a rate in hundredths.
std::string ValorMulta(TVozuTitulo* titulo, const std::string& codigo, int largura) {
  // A code that is not a number counts as 3 and gives zeros. Under code 1 PercentualMulta holds
  // the amount itself when MultaValorFixo is set, otherwise a rate to be turned into an amount.
  // Under code 2 the rate goes in hundredths: 2 percent in ten positions is 0000000200.
  const int64_t n = NumeroOuPadrao(codigo, 3);
  if (n == 1)
    return ZerosEsquerda(titulo->MultaValorFixo ? CentesimosParCNAB(titulo->PercentualMulta)
                                                : MultaPercentualEmCentavos(titulo),
                         largura);
  if (n == 2) return ZerosEsquerda(CentesimosParCNAB(titulo->PercentualMulta), largura);
  return std::string(static_cast<size_t>(largura), '0');
}

// Puts the bank's name back when a header that used the short one ends.
struct TRestaurarNome {
  TVozuBancoClass& banco;
  std::string nome;
  ~TRestaurarNome() { banco.Nome = nome; }
};
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoUnicredES(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoUnicredES>(owner);
}

TVozuBancoUnicredES::TVozuBancoUnicredES(TVozuBanco* owner) : TVozuBancoUnicredRS(owner) {
  // The base constructor has already set its own layouts, tables and sizes, so everything assigned
  // from here on replaces a value of the base.
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasUnicredES);
  Digito = 8;
  Nome = "UNICRED DO BRASIL";
  // IndicadorCaucao answers only for number 136 with file version 85, so changing either one turns
  // the pledge flag into a blank.
  Numero = 136;
  // Both return readers hand this same 10 to their restoring guard, so a new size has to be
  // changed there too.
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 10;
  TamanhoCarteira = 2;
  IdentificacaoSistema = "000";
  CodigosMoraAceitos = "125";
  PesoFinalNossoNumero = 9;
  // 44 is the normal batch version. Setting 944 later selects the short bank name, and the CNAB
  // 240 header still prints 044.
  LayoutVersaoLote = 44;
  LayoutVersaoArquivo = 85;
}

// The base of the check digit is the number as stored, with nothing put before it.
std::string TVozuBancoUnicredES::BaseDigitoNossoNumero(TVozuTitulo* titulo) { return titulo->GetNossoNumero(); }

std::string TVozuBancoUnicredES::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Codes 1 and 2 stand for protest in running and working days, 4 and 5 for the same two ways of
// negativation. MontarDetalheRemessa240 relies on this grouping to decide which number of days it
// must demand. A setting outside the list gives 0.
std::string TVozuBancoUnicredES::CodigoNegativacaoProtesto(TVozuTitulo* titulo) {
  using C = TVozuCodigoNegativacao;
  switch (titulo->CodigoNegativacao) {
    case C::cnProtestarCorrido: return "1";
    case C::cnProtestarUteis: return "2";
    case C::cnNaoProtestar: return "3";
    case C::cnNegativar: return "4";
    case C::cnNaoNegativar: return "6";
    case C::cnNegativarUteis: return "5";
    default: return "0";
  }
}

// Only a fixed amount has a code of its own; the other kinds of discount go out as 0, like no
// discount.
std::string TVozuBancoUnicredES::DefineCodigoDesconto(TVozuCodigoDesconto codigo) const {
  return codigo == TVozuCodigoDesconto::cdValorFixo ? "1" : "0";
}

std::string TVozuBancoUnicredES::DefineCodigoMoraJuros(TVozuCodigoJuros codigo, Currency valor) const {
  // A zero amount wins over the chosen kind of interest and gives 5. The amount has four decimals
  // here, so a value of 0.00001 already counts as zero.
  if (valor == Currency{}) return "5";
  switch (codigo) {
    case TVozuCodigoJuros::cjValorDia: return "1";
    case TVozuCodigoJuros::cjTaxaMensal: return "2";
    case TVozuCodigoJuros::cjValorMensal: return "3";
    case TVozuCodigoJuros::cjTaxaDiaria: return "4";
    default: return "5";
  }
}

// The CNAB 400 detail asks for this code only when the title has a fine; without one it writes 3
// itself.
std::string TVozuBancoUnicredES::DefineCodigoMulta(TVozuCodigoMulta codigo) const {
  switch (codigo) {
    case TVozuCodigoMulta::cmValorFixo: return "1";
    case TVozuCodigoMulta::cmPercentual: return "2";
    default: return "3";
  }
}

std::string TVozuBancoUnicredES::IndicadorCaucao(TVozuTitulo* titulo) const {
  // The flag exists only in this combination of bank number and file version; with any other the
  // position stays blank.
  if (Numero != 136 || LayoutVersaoArquivo != 85) return " ";
  // These two kinds of document are never flagged as pledged, even when the title is marked as
  // such, so the test comes before the title's own setting.
  if (titulo->EspecieDoc == "31" || titulo->EspecieDoc == "CC") return "N";
  return titulo->CaracTitulo == TVozuCaracTitulo::tcCaucionada ? "S" : "N";
}

std::string TVozuBancoUnicredES::DescricaoCanalLiquidacao(int codigo) const {
  return TextoDaTabela(kCanaisLiquidacaoUnicredES, codigo);
}

std::string TVozuBancoUnicredES::DescricaoComplementoOcorrencia(const std::string& codigo) const {
  // Zero has a text only when the code reads exactly "00"; another spelling of zero, such as "0"
  // or "000", ends below with an empty text.
  if (codigo == "00") return TextoDaTabela(kComplementosOcorrenciaUnicredES, 0);
  const int n = vero::rtl::StrToInt(codigo);
  return n > 0 ? TextoDaTabela(kComplementosOcorrenciaUnicredES, n) : std::string();
}

std::string TVozuBancoUnicredES::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  // The text for the type's remittance code is tried first, and only when that table has none is
  // the type's return code looked up in the common return table.
  const std::string remessa = TextoDaTabela(kTextosRemessaUnicredES,
                                            static_cast<int>(NumeroOuZero(CodigoOcorrenciaRemessa(tipo))));
  if (!remessa.empty()) return remessa;
  const int codigo = static_cast<int>(NumeroOuZero(CodigoDoTipoOcorrencia(tipo)));
  return TextoDaTabela(TabelasOcorrencia().RetornoComum, codigo);
}

// The number is looked up among the instruction origins and the kind of occurrence plays no part.
// The two-character complements of a return get their texts from DescricaoComplementoOcorrencia
// instead.
std::string TVozuBancoUnicredES::DescricaoMotivoRejeicao(TVozuTipoOcorrencia, int motivo) {
  const std::string texto = TextoDaTabela(kOrigensInstrucaoUnicredES, motivo);
  return texto.empty() ? "XX – Evento Não Mapeado" : texto;
}

int TVozuBancoUnicredES::DefinePosicaoNossoNumeroRetorno() { return Layout240(*this) ? 39 : 71; }

std::string TVozuBancoUnicredES::LerSeuNumeroRetorno(const std::string& linha) {
  // In CNAB 240 this method and LerNumeroDocumentoRetorno read the same field, so a title gets one
  // value for both.
  if (Layout240(*this)) return LerCampoCNAB(SegmentoT(), "NumeroDocumento", linha);
  return TVozuBancoUnicredRS::LerSeuNumeroRetorno(linha);
}

std::string TVozuBancoUnicredES::LerNumeroDocumentoRetorno(const std::string& linha) {
  if (Layout240(*this)) return LerCampoCNAB(SegmentoT(), "NumeroDocumento", linha);
  return TVozuBancoUnicredRS::LerNumeroDocumentoRetorno(linha);
}

std::string TVozuBancoUnicredES::LerCNPJCPFRetorno(const std::string& linha) {
  // The line passed in has to be the file header, as both the kind and the number are read at its
  // positions.
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const std::string inscricao = LerCampoCNAB(h, "CNPJCPF", linha);
  // A CPF is the inscription's last eleven digits.
  return LerNumeroCNAB(h, "TipoInscricao", linha) == 1 ? inscricao.substr(3) : inscricao;
}

void TVozuBancoUnicredES::LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo) {
  // One code of eight positions where the standard has its reasons.
  const TCampoCNAB& motivos = CampoExistenteCNAB(SegmentoT(), "Motivos");
  // Eight positions are read from where the standard reasons start, both ends included, and their
  // blanks are trimmed before the code is stored and looked up.
  const std::string codigo = Trim(CampoLinha(linha, motivos.Inicio, motivos.Inicio + 7));
  titulo->MotivoRejeicaoComando.push_back(codigo);
  titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoComplementoOcorrencia(codigo));
}

void TVozuBancoUnicredES::LerDadosExtrasRetorno(const std::string& linha, TVozuTitulo* titulo) {
  // The first three positions of this amount field carry the settlement channel, so the title's
  // other expenses are set to zero instead of keeping those digits as money.
  const TCampoCNAB& canal = CampoExistenteCNAB(SegmentoU(), "ValorOutrasDespesas");
  titulo->CodigoLiquidacao = CampoLinha(linha, canal.Inicio, canal.Inicio + 2);
  titulo->CodigoLiquidacaoDescricao =
      DescricaoCanalLiquidacao(static_cast<int>(NumeroOuZero(titulo->CodigoLiquidacao)));
  titulo->ValorOutrasDespesas = Currency{};
}

void TVozuBancoUnicredES::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  // The guard copies the name before it is changed and puts it back when the method ends, also if
  // the base throws. The member itself must change because the inherited builder takes no name as
  // an argument.
  TRestaurarNome restaurar{*this, Nome};
  if (LayoutVersaoLote == kVersaoNomeCurto) Nome = "UNICRED";
  TVozuBancoUnicredRS::MontarHeaderRemessa400(numeroRemessa, remessa);
}

std::string TVozuBancoUnicredES::MontarHeaderRemessa240(int numeroRemessa) {
  // The counters start again for each file, so a remittance abandoned halfway adds nothing to this
  // one.
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  TVozuCedente* c = Cedente();
  // An account digit of two or more characters also brings the digit of agency and account: with
  // "12" the "2" is stored as that digit. It is written to the assignor, so it stays there after
  // this call, and a digit already given is kept.
  if (c->ContaDigito.size() > 1 && Trim(c->DigitoVerificadorAgenciaConta).empty())
    c->DigitoVerificadorAgenciaConta = c->ContaDigito.substr(c->ContaDigito.size() - 1);
  const std::string beneficiario = Trim(CodigoBeneficiarioHeader());
  // Unlike the CNAB 400 header, this one works on local copies, so nothing has to be restored:
  // version 944 prints as 044 with the name UNICRED.
  int versaoLote = LayoutVersaoLote;
  std::string nomeBanco = Nome;
  if (LayoutVersaoLote == kVersaoNomeCurto) {
    nomeBanco = "UNICRED";
    versaoLote = 44;
  }
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string inscricao = CodigoTipoInscricao();
  const std::string agenciaDigito = FormataAgenciaDigito();
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  // The record carries the beneficiary code in place of the account, which appears only in the
  // batch header below.
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", inscricao},
          {"CNPJCPF", PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 14, '0')},
          {"Agencia", PadLeft(OnlyNumber(c->Agencia()), 5, '0')},
          {"AgenciaDigito", agenciaDigito},
          {"Beneficiario", PadLeft(beneficiario, 14, '0')},
          {"NomeCedente", c->Nome},
          {"NomeBanco", nomeBanco},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", PadLeft(std::to_string(numeroRemessa), 6, '0')},
          {"VersaoLayout", PadLeft(std::to_string(LayoutVersaoArquivo), 3, '0')},
          {"Densidade", PadLeft(DensidadeGravacao, 5, '0')},
      });
  const vero::rtl::TDateTime hoje = vero::rtl::Now();
  const std::string lote =
      MontarRegistroCNAB(HeaderLote240(), 240,
                         {
                             {"Banco", banco},
                             {"VersaoLote", PadLeft(std::to_string(versaoLote), 3, '0')},
                             {"TipoInscricao", inscricao},
                             {"CNPJCPF", PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 15, '0')},
                             {"Agencia", PadLeft(c->Agencia(), 5, '0')},
                             {"AgenciaDigito", agenciaDigito},
                             {"Conta", PadLeft(c->Conta(), 13, '0')},
                             {"ContaDigito", FormataContaDigito()},
                             {"NomeCedente", c->Nome},
                             {"NumeroRemessa", PadLeft(std::to_string(numeroRemessa), 8, '0')},
                             {"DataGravacao", FormatarData("ddmmyyyy", hoje)},
                         });
  return MaiusculasRemessa(arquivo) + kQuebraRegistroCNAB + MaiusculasRemessa(lote);
}

void TVozuBancoUnicredES::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // A fixed fine overrides the title's own fine code, and the title keeps the new one. This comes
  // before codigoMulta is worked out, since that code decides how the value is written.
  if (titulo->MultaValorFixo) titulo->CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  std::string nossoNumero, digito;
  // NossoNumeroEDigito gives number and check digit apart; the record joins them again in eleven
  // positions.
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string negativacao = CodigoNegativacaoProtesto(titulo);
  // Without a positive fine the record gets code 3 and ten zeros, whatever code the title holds.
  const bool comMulta = titulo->PercentualMulta > 0;
  const std::string codigoMulta = comMulta ? DefineCodigoMulta(titulo->CodigoMulta) : "3";
  const std::string valorMulta = comMulta ? ValorMulta(titulo, codigoMulta, 10) : std::string(10, '0');
  const std::string caucao = IndicadorCaucao(titulo);
  const std::string mora = DefineCodigoMoraJuros(titulo->CodigoMoraJuros, Currency::FromDouble(titulo->ValorMoraJuros));
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string desconto = DefineCodigoDesconto(titulo->CodigoDesconto);
  // The rebate is sent only with occurrence 04; under any other the field is zero even if the
  // title has one.
  const bool abatimento = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo) == "04";
  // Without a protest date and a positive number of days, the negativation code is dropped for 3
  // and the days go as 00.
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // A discount date before the year 2000 counts as not set and goes out as 000000.
  const bool dataDesconto = titulo->DataDesconto >= vero::rtl::EncodeDate(2000, 1, 1);

  // Agency and account lose everything but digits: account 1234-5 becomes 12345, then 0012345,
  // then 000000012345. The sequence is the number of lines already in the list plus one, so with
  // only the header there the first title gets 2.
  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Agencia", ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Agencia())), 5)},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", PadLeft(ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Conta())), 7), 12, '0')},
          {"ContaDigito", c->ContaDigito},
          {"Carteira", ZerosEsquerda(NumeroOuZero(Trim(titulo->Carteira())), 3)},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", codigoMulta},
          {"ValorMulta", valorMulta},
          {"CodigoMora", mora},
          {"Caucao", caucao},
          {"Ocorrencia", ocorrencia},
          {"SeuNumeroControle", titulo->SeuNumero},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"CodigoDesconto", desconto},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Protesto", protesto ? negativacao : "3"},
          {"DiasProtesto", protesto ? DiasRegistroCNAB(titulo->DiasDeProtesto(), 2, titulo) : "00"},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto ? FormatarData("ddmmyy", titulo->DataDesconto) : "000000"},
          {"ValorDescontoDiario", titulo->ValorDescontoDiario},
          {"NossoNumero", PadLeft(nossoNumero + digito, 11, '0')},
          {"ValorAbatimento", abatimento ? titulo->ValorAbatimento : Currency{}},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
}

std::string TVozuBancoUnicredES::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  // The days stay at 00 for codes 0, 3 and 6. Codes 1 and 2 need the days of protest, 4 and 5
  // those of negativation, and a missing number throws instead of sending an order with no term.
  const std::string codigo = CodigoNegativacaoProtesto(titulo);
  std::string dias = "00";
  const int64_t n = NumeroOuPadrao(codigo, 0);
  if (n == 1 || n == 2) {
    if (titulo->DiasDeProtesto() <= 0) throw vero::rtl::Exception("Informar a propriedade DiasDeProtesto !");
    dias = DiasRegistroCNAB(titulo->DiasDeProtesto(), 2, titulo);
  } else if (n == 4 || n == 5) {
    if (titulo->DiasDeNegativacao() <= 0) throw vero::rtl::Exception("Informar a propriedade DiasDeNegativacao !");
    dias = DiasRegistroCNAB(titulo->DiasDeNegativacao(), 2, titulo);
  }
  // These are the values that differ from the inherited segments; MontarSegmentos240 receives them
  // with the segment P that has the pledge flag.
  TValoresCNAB extras{
      {"Caucao", IndicadorCaucao(titulo)},
      {"CodigoProtesto", codigo},
      {"DiasProtesto", dias},
  };
  // For an assignor in this state the document number is cut to ten characters and set to the
  // right of fifteen: NF123 gets ten blanks before it.
  if (Cedente()->UF == "SC") extras.emplace_back("NumeroDocumento", PadLeft(titulo->NumeroDocumento.substr(0, 10), 15, ' '));
  // Code 5 means no interest, so the amount is sent as zero to agree with it.
  if (CodigoMoraJuros(titulo) == "5") extras.emplace_back("ValorMora", 0);
  // The fine takes fifteen digits here against ten in CNAB 400, and zeros when the title has none.
  const std::string multa = titulo->PercentualMulta > 0 ? ValorMulta(titulo, CodigoMulta(titulo), 15) : std::string(15, '0');
  return MontarSegmentos240(titulo, SegmentoP(), extras, multa);
}

void TVozuBancoUnicredES::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty return throws here. One with a header alone goes on, with an empty text in place of
  // the first detail.
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = HeaderRetorno400(), d = Retorno400();
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  // The company code comes from the header, but agency, account and tax number are taken from the
  // first detail line.
  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoEmpresa", l0));
  const std::string nome = Trim(LerCampoCNAB(h, "NomeCedente", l0));
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  // A date of zeros leaves the file date as it was.
  if (LerNumeroCNAB(h, "DataGravacao", l0) > 0) boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);

  // The agency's width follows TamanhoAgencia: with 4 it reads positions 18 to 21, right before
  // the digit at 22.
  const std::string agencia = Trim(CampoLinha(l1, 18, 18 + TamanhoAgencia - 1));
  const std::string agenciaDigito = LerCampoCNAB(d, "AgenciaDigito", l1);
  const std::string conta = Trim(LerCampoCNAB(d, "Conta", l1));
  const std::string contaDigito = LerCampoCNAB(d, "ContaDigito", l1);
  const bool pessoaFisica = LerNumeroCNAB(d, "TipoInscricao", l1) == 1;
  const std::string inscricao = LerCampoCNAB(d, "CNPJCPF", l1);
  // The field has fourteen positions and a CPF eleven digits, so the three leading ones are
  // dropped for a person.
  const std::string cnpjcpf = pessoaFisica ? inscricao.substr(3) : inscricao;

  ConfereCedenteRetorno(agencia, conta, "", false);
  // The assignor's code is padded to fourteen before the comparison: 12345 matches only
  // 00000000012345. When the assignor is to be taken from the file the check does not apply.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 14, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido");
  // The kind of person is set before the tax number, which follows only when the assignor is read
  // from the file.
  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    // The try covers the tax number alone, so a refused number does not keep the other fields of
    // the assignor from being taken.
    try {
      c->SetCNPJCPF(cnpjcpf);
    } catch (const std::exception&) {
      // the file's number is not one: the assignor keeps its own
    }
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
  }

  boleto->ListadeBoletos()->Clear();
  TRestaurarTamanhoNossoNum restaurar{*this, 10};
  // The return brings seventeen positions where the bank normally uses ten, so the limit is raised
  // before any title receives its number.
  TamanhoMaximoNossoNum = 17;
  const TCampoCNAB& cNossoNumero = CampoExistenteCNAB(d, "NossoNumero");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Details start with 1. The test for an empty line comes first because l[0] is read next.
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(d, "SeuNumero", l));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(d, "NumeroDocumento", l));
    // With one of the seven origins listed the occurrence field tells what happened. With any
    // other the origin is itself the code of the instruction sent: origin 7 reads the occurrence
    // field, origin 4 is looked up as remittance code 4.
    const int64_t origem = LerNumeroCNAB(d, "Origem", l);
    const bool ocorrenciaDoBanco =
        origem == 0 || origem == 1 || origem == 6 || origem == 7 || origem == 9 || origem == 13 || origem == 14;
    titulo->OcorrenciaOriginal()->Tipo =
        ocorrenciaDoBanco ? TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", l)))
                          : TipoOcorrenciaRemessaDoCodigo(static_cast<int>(origem));
    const std::string motivos = LerCampoCNAB(d, "Motivos", l);
    // Eight characters give four codes, and a blank pair counts as 00. A 00 enters the list of
    // codes but gets no text: 03, blank, 05 and 00 leave four codes and two texts, so the two
    // lists must not be matched by index.
    for (size_t p = 0; p < motivos.size(); p += 2) {
      std::string codigo = motivos.substr(p, 2);
      if (codigo == "  ") codigo = "00";
      titulo->MotivoRejeicaoComando.push_back(codigo);
      if (codigo != "00") titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoComplementoOcorrencia(codigo));
    }
    // The dates are set only when their digits are not all zero, so an absent one leaves the
    // title's value alone.
    if (LerNumeroCNAB(d, "DataOcorrencia", l) > 0) titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", l);
    if (LerNumeroCNAB(d, "Vencimento", l) > 0) titulo->SetVencimento(LerDataCNAB(d, "Vencimento", l));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    titulo->ValorPago = LerValorCNAB(d, "ValorPago", l);
    const std::string nossoNumero = LerCampoCNAB(cNossoNumero, l);
    // Unless the complete number is asked for, the last of the seventeen positions is left out.
    titulo->SetNossoNumero(boleto->LerNossoNumeroCompleto ? nossoNumero : nossoNumero.substr(0, 16));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    // A collecting bank that is not a number is stored as -1, which tells it apart from a bank
    // field of zeros.
    titulo->Liquidacao()->Banco = static_cast<int32_t>(NumeroOuPadrao(LerCampoCNAB(d, "BancoCobrador", l), -1));
    titulo->Liquidacao()->Agencia = LerCampoCNAB(d, "AgenciaCobradora", l);
    titulo->Liquidacao()->Origem.clear();
    if (LerNumeroCNAB(d, "DataCredito", l) > 0) titulo->DataCredito = LerDataCNAB(d, "DataCredito", l);
  }
}

void TVozuBancoUnicredES::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TRestaurarTamanhoNossoNum restaurar{*this, 10};
  // The inherited reader runs under a limit of nineteen digits, and the guard was given the usual
  // 10 to go back to when the call ends.
  TamanhoMaximoNossoNum = 19;
  TVozuBancoUnicredRS::ProcessarRetorno240(retorno);
}

}  // namespace vero::boleto
