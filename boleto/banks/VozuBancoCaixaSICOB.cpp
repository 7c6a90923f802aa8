#include "boleto/banks/VozuBancoCaixaSICOB.h"

#include <cmath>

#include "boleto/banks/VozuBancoCaixa.h"
#include "boleto/banks/tabelas/VozuBancoCaixaSICOBOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VozuCedente.h"
#include "boleto/core/VozuTitulo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;
using vero::rtl::RightStr;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Caixa SICOB";
constexpr double kInicio2000 = 36526.0;  // 2000-01-01

// ---- CNAB 240 remittance

constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Convenio"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    IncluirCampo({"Agencia4", 33, 4, F::Numero}),
    IncluirCampo({"CodigoCedente", 37, 11, F::Texto}),
    IncluirCampo({"DigitoCedente", 48, 1, F::Texto}),
    TrocarCampo({"NomeBanco", 103, 40, F::Texto, "CAIXA ECONOMICA FEDERAL"}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "030"}),
    IncluirCampo({"Ambiente", 192, 20, F::Texto}),
};
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    IncluirCampo({"Zeros12", 12, 2, F::Numero, "00"}),
    TrocarCampo({"VersaoLote", 14, 3, F::Numero, "020"}),
    IncluirCampo({"Agencia4", 34, 4, F::Numero}),
    IncluirCampo({"CodigoCedente", 38, 11, F::Texto}),
    IncluirCampo({"DigitoCedente", 49, 1, F::Texto}),
    TrocarCampo({"DataCredito", 200, 8, F::Numero, "00000000"}),
};
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("NossoNumero"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("Contrato"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    IncluirCampo({"DigitoAgenciaCodigo", 37, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 47, 11, F::Numero}),
    TrocarCampo({"Carteira", 58, 1, F::Numero, "1"}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "2"}),
    IncluirCampo({"Emissao", 61, 2, F::Numero}),
    TrocarCampo({"NumeroDocumento", 63, 11, F::Texto}),
};
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("BancoCorrespondente"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
};
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("CodigoDesconto2"), RemoverCampo("DataDesconto2"), RemoverCampo("ValorDesconto2"),
    RemoverCampo("CodigoDesconto3"), RemoverCampo("DataDesconto3"), RemoverCampo("ValorDesconto3"),
    RemoverCampo("Zeros200"),        RemoverCampo("Zeros208"),      RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),        RemoverCampo("Zero231"),       TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
};
constexpr TDiferencaCNAB kDifTrailerLote240[] = {
    RemoverCampo("QtdeVinculada"),  RemoverCampo("ValorVinculada"), RemoverCampo("QtdeDescontada"),
    RemoverCampo("ValorDescontada"), TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
};
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
};

// ---- CNAB 240 return: the fields the reader takes where this bank keeps them

constexpr TDiferencaCNAB kDifSegmentoT[] = {
    RemoverCampo("NossoNumero"),
    RemoverCampo("NumeroDocumento"),
    RemoverCampo("SeuNumero"),
    RemoverCampo("Motivos"),
    IncluirCampo({"NossoNumero", 47, 10, F::Texto}),
    IncluirCampo({"SeuNumero", 59, 11, F::Texto}),
    IncluirCampo({"NumeroDocumento", 106, 25, F::Texto}),
    IncluirCampo({"Motivo", 214, 2, F::Texto}),
};
constexpr TDiferencaCNAB kDifSegmentoU[] = {
    RemoverCampo("ValorPago"),
    RemoverCampo("ValorLiquido"),
    IncluirCampo({"ValorRecebido", 78, 15, F::Centavos}),
};

// ---- CNAB 400

constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 16, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "104"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "C ECON FEDERAL"}),
    IncluirCampo({"NumeroRemessa", 390, 5, F::Numero}),
};
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"TipoRegistro", 1, 1, F::Numero}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 16, F::Numero}),
    IncluirCampo({"Zeros36", 36, 2, F::Numero, "00"}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 73, 1, F::Texto}),
    IncluirCampo({"Mensagem", 77, 30, F::Texto}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "104"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Numero}),
    TrocarCampo({"CEPSacado", 327, 8, F::Texto}),
    IncluirCampo({"DataMora", 352, 6, F::Numero}),
    IncluirCampo({"ValorMulta", 358, 10, F::Numero}),
    IncluirCampo({"NomeSacado22", 368, 22, F::Texto}),
    IncluirCampo({"Zeros390", 390, 2, F::Numero, "00"}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Um394", 394, 1, F::Numero, "1"}),
};

// The return header and detail, positions as the bank's returns carry them.
constexpr TCampoCNAB kHeaderRetorno400[] = {
    {"", 1, 26, F::Texto},
    {"Agencia", 27, 4, F::Texto},
    {"AgenciaDigito", 31, 1, F::Texto},
    {"Conta", 32, 8, F::Texto},
    {"ContaDigito", 40, 1, F::Texto},
    {"", 41, 6, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero},
    {"", 80, 15, F::Texto},
    {"DataGravacao", 95, 6, F::Data},
    {"NumeroArquivo", 101, 7, F::Numero},
    {"", 108, 42, F::Texto},
    {"CodigoCedente", 150, 7, F::Texto},
    {"", 157, 244, F::Texto},
};
constexpr TCampoCNAB kDetalheRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"", 2, 37, F::Texto},
    // The number in the company ends on the nosso número's first position.
    {"SeuNumero", 39, 25, F::Texto},
    // The remittance writes the nosso número at 63-72 and its digit at 73.
    {"NossoNumero", 63, 10, F::Texto},
    {"DigitoNossoNumero", 73, 1, F::Texto},
    {"", 74, 13, F::Texto},
    {"Motivo", 87, 2, F::Texto},
    {"", 89, 18, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"", 127, 20, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"", 166, 10, F::Texto},
    {"DataTarifa", 176, 6, F::Numero},
    {"ValorDespesaCobranca", 182, 7, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"", 202, 13, F::Texto},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"", 293, 1, F::Texto},
    {"DataCredito", 294, 6, F::Data},
    {"", 300, 101, F::Texto},
};

template <R Registro, const auto& Diferencas>
TLayoutCNAB Layout() {
  static const TLayoutBancoCNAB t{kBanco, Registro, Diferencas};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &Layout<R::HeaderArquivo240, kDifHeaderArquivo240>,
      .HeaderLote240 = &Layout<R::HeaderLote240, kDifHeaderLote240>,
      .SegmentoP = &Layout<R::SegmentoP, kDifSegmentoP>,
      .SegmentoQ = &Layout<R::SegmentoQ, kDifSegmentoQ>,
      .SegmentoR = &Layout<R::SegmentoR, kDifSegmentoR>,
      .SegmentoT = &Layout<R::SegmentoT, kDifSegmentoT>,
      .SegmentoU = &Layout<R::SegmentoU, kDifSegmentoU>,
      .TrailerLote240 = &Layout<R::TrailerLote240, kDifTrailerLote240>,
      .TrailerArquivo240 = &Layout<R::TrailerArquivo240, kDifTrailerArquivo240>,
      .Header400 = &Layout<R::Header400, kDifHeader400>,
      .Detalhe400 = &Layout<R::Detalhe400, kDifDetalhe400>,
      .Trailer400 = +[] { return PadraoCNAB(R::Trailer400); },
      .Retorno400 = +[] { return TLayoutCNAB(kDetalheRetorno400); },
  };
  return kLayouts;
}

constexpr const char* kEspecies240[][2] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"}, {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};
constexpr const char* kEspecies400[][2] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
};

template <size_t N>
std::string CodigoEspecie(const char* const (&tabela)[N][2], const std::string& especie, const char* outra) {
  for (const auto& linha : tabela)
    if (especie == linha[0]) return linha[1];
  return outra;
}

std::string Ultimos(const std::string& texto, int n) { return RightStr(texto, n); }

std::string CodigoPessoa(TVozuPessoa pessoa, const char* nenhum) {
  switch (pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    case TVozuPessoa::pOutras: return "9";
    default: return nenhum;
  }
}

std::string CodigoInscricaoCedente(const TVozuCedente* c) {
  return c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

// A day count zero-filled to the width, a longer count keeping its first digits.
std::string DiasCortados(int64_t dias, int largura) { return ZerosEsquerda(dias, largura).substr(0, largura); }

bool ProtestoDepoisDoVencimento(const TVozuTitulo* t) {
  return t->DataProtesto() > 0 && t->DataProtesto() > t->Vencimento();
}

// "dd/mm/yy" and "dd/mm/yyyy" dates of a return, 0 when the field makes none.
TDateTime DataRetorno(TLayoutCNAB campos, std::string_view nome, const std::string& linha) {
  return LerDataCNAB(campos, nome, linha);
}

// The integer conversion the reason codes go through: a field that is no
// number stops the reading.
int InteiroOuFalha(const std::string& texto) { return vero::rtl::StrToInt(texto); }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoCaixaSICOB(TVozuBanco* owner) {
  return std::make_unique<TVozuCaixaEconomicaSICOB>(owner);
}

TVozuCaixaEconomicaSICOB::TVozuCaixaEconomicaSICOB(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasCaixaSICOB);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 0;
  Nome = "Caixa Economica Federal";
  Numero = 104;
  TamanhoMaximoNossoNum = 0;
  TamanhoAgencia = 5;
  TamanhoConta = 8;
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back(
      "DUD CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474\r\n" +
      PadRight(Space(5) + "www.caixa.gov.br", 23));
}

// ---- identity, nosso número and barcode

int TVozuCaixaEconomicaSICOB::PrefixoConvenio() const {
  return vero::rtl::StrToIntDef(vero::rtl::LeftStr(Cedente()->Convenio, 3), 0);
}

int TVozuCaixaEconomicaSICOB::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&,
                                                        const std::string& convenio) {
  const bool longo = vero::rtl::StrToIntDef(vero::rtl::LeftStr(convenio, 3), 0) == 870 && carteira == "SR";
  return longo ? 15 : 10;
}

std::string TVozuCaixaEconomicaSICOB::NossoNumeroComPrefixo(TVozuTitulo* titulo) {
  const std::string n = OnlyNumber(titulo->GetNossoNumero());
  const std::string& carteira = titulo->Carteira();
  if (carteira == "SR") {
    if (PrefixoConvenio() == 870 && Cedente()->TipoCarteira == TVozuTipoCarteira::tctEletronica)
      return "8" + PadLeft(Ultimos(n, 14), 14, ' ');
    return "82" + PadLeft(Ultimos(n, 8), 8, ' ');
  }
  if (carteira == "CS") return PadLeft(Ultimos(n, 10), 10, '0');
  return "9" + PadLeft(Ultimos(n, 9), 9, '0');
}

std::string TVozuCaixaEconomicaSICOB::DigitoNossoNumero(TVozuTitulo* titulo) {
  return DigitoRestoCaixa(CalcDigito(), OnlyNumber(NossoNumeroComPrefixo(titulo)));
}

std::string TVozuCaixaEconomicaSICOB::DigitoCodigoCedente(TVozuTitulo*, bool comAgencia) {
  const TVozuCedente* c = Cedente();
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.PesoInicial = 2;
  calc.Documento =
      comAgencia ? Ultimos(c->Agencia(), 4) + Ultimos(c->CodigoCedente, 11) : Ultimos(c->CodigoCedente, 8);
  calc.Calcular();
  return std::to_string(calc.Digito);
}

std::string TVozuCaixaEconomicaSICOB::DigitoAgenciaCodigo(bool formaCurta) {
  const TVozuCedente* c = Cedente();
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.PesoInicial = 2;
  calc.Documento = c->Agencia() + PadLeft(Ultimos(c->CodigoCedente, 8), formaCurta ? 8 : 12, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

std::string TVozuCaixaEconomicaSICOB::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string nn = NossoNumeroComPrefixo(titulo);
  const std::string codigo = PadLeft(Ultimos(c->CodigoCedente, 11), 11, '0');
  const std::string agencia = Ultimos(c->Agencia(), 4);
  if (nn.size() > 11) return Ultimos(codigo, 5) + agencia + "87" + Ultimos(nn, 14);
  return nn + agencia + codigo;
}

std::string TVozuCaixaEconomicaSICOB::FormataNossoNumero(TVozuTitulo* titulo) {
  return NossoNumeroComPrefixo(titulo) + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuCaixaEconomicaSICOB::FormataCodigoCedente(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& codigo = c->CodigoCedente;
  const size_t inicioOperacao = codigo.size() > 11 ? codigo.size() - 11 : 0;
  return Ultimos(c->Agencia(), 4) + "." + codigo.substr(inicioOperacao, 3) + "." + Ultimos(codigo, 8) + "-" +
         DigitoCodigoCedente(titulo, true);
}

std::string TVozuCaixaEconomicaSICOB::DefineLocalPagamento() {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

// An empty branch digit is accepted for this bank.
void TVozuCaixaEconomicaSICOB::ValidaAgenciaDigito() {}

int TVozuCaixaEconomicaSICOB::CodigoCarteiraRemessa(const std::string& carteira) {
  if (carteira == "CR") return 12;
  if (carteira == "SR") return 14;
  if (carteira == "DE") return 41;
  return 11;
}

// ---- CNAB 240

std::string TVozuCaixaEconomicaSICOB::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  TVidoZizave* boleto = VidoZizave();
  TVozuTitulo* primeiro = boleto->ListadeBoletos()->Count() > 0 ? boleto->ListadeBoletos()->GetObject(0) : nullptr;
  const TDateTime agora = vero::rtl::Now();
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string agencia4 = PadLeft(OnlyNumber(Ultimos(c->Agencia(), 4)), 4, '0');
  const std::string codigo = PadRight(c->CodigoCedente, 11, '0');
  const std::string digitoComAgencia = DigitoCodigoCedente(primeiro, true);
  const std::string digitoSemAgencia = DigitoCodigoCedente(primeiro, false);
  const std::string digitoAgenciaCodigo = DigitoAgenciaCodigo(true);
  const std::string conta = Ultimos(c->CodigoCedente, 8);
  const std::string agencia = OnlyNumber(c->Agencia());
  const std::string agenciaDigito = PrimeiroOuPadrao(c->AgenciaDigito, '0');

  const std::string arquivo = MontarRegistroCNAB(
      LayoutHeaderArquivo240(), 240,
      {
          {"TipoInscricao", CodigoInscricaoCedente(c)},
          {"CNPJCPF", cnpjcpf},
          {"Agencia4", agencia4},
          {"CodigoCedente", codigo},
          {"DigitoCedente", digitoComAgencia},
          {"Agencia", agencia},
          {"AgenciaDigito", agenciaDigito},
          {"Conta", conta},
          {"ContaDigito", digitoSemAgencia},
          {"DigitoAgenciaConta", digitoAgenciaCodigo},
          {"NomeCedente", c->Nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 6).substr(0, 6)},
          {"Ambiente", boleto->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      });
  const std::string lote = MontarRegistroCNAB(LayoutHeaderLote240(), 240,
                                              {
                                                  {"TipoInscricao", CodigoInscricaoCedente(c)},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Agencia4", agencia4},
                                                  {"CodigoCedente", codigo},
                                                  {"DigitoCedente", digitoComAgencia},
                                                  {"Agencia", agencia},
                                                  {"AgenciaDigito", agenciaDigito},
                                                  {"Conta", conta},
                                                  {"ContaDigito", digitoSemAgencia},
                                                  {"DigitoAgenciaConta", digitoAgenciaCodigo},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 8).substr(0, 8)},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

std::string TVozuCaixaEconomicaSICOB::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // Records are numbered from the title's place in the list, three per title.
  const int64_t base = 3 * static_cast<int64_t>(VidoZizave()->ListadeBoletos()->IndexOf(titulo));
  const std::string movimento =
      CodigoRemessaDoTipo(kCodigosRemessaCaixaSICOB, titulo->OcorrenciaOriginal()->Tipo, true, "01");
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = "00"; break;  // no code for a pre-issued boleto: the field's fill
  }
  const bool mora = titulo->ValorMoraJuros > 0;
  const TDateTime dataMora = titulo->DataMoraJuros > 0 ? titulo->DataMoraJuros : titulo->Vencimento() + 1;
  const bool protesto = ProtestoDepoisDoVencimento(titulo);
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const std::string agencia = OnlyNumber(c->Agencia());
  const std::string agenciaDigito = PrimeiroOuPadrao(c->AgenciaDigito, '0');
  const std::string nossoNumero = NossoNumeroComPrefixo(titulo) + DigitoNossoNumero(titulo);

  const std::string p = MontarRegistroCNAB(
      LayoutSegmentoP(), 240,
      {
          {"NumeroRegistro", base + 1},
          {"Ocorrencia", movimento},
          {"Agencia", agencia},
          {"AgenciaDigito", agenciaDigito},
          {"Conta", Ultimos(c->CodigoCedente, 8)},
          {"ContaDigito", DigitoCodigoCedente(titulo, false)},
          {"DigitoAgenciaCodigo", DigitoAgenciaCodigo(false)},
          {"NossoNumero", nossoNumero},
          {"Emissao", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(kEspecies240, titulo->EspecieDoc, "99")},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", mora ? "1" : "0"},
          {"DataMora", mora ? FormatarData("ddmmyyyy", dataMora) : std::string("00000000")},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", titulo->ValorDesconto > Currency{} ? "1" : "0"},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", Trim(titulo->SeuNumero).empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? "1" : "3"},
          {"DiasProtesto",
           protesto ? DiasCortados(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()), 2) : "00"},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", baixa ? DiasCortados(DistanciaDias(titulo->Vencimento(), titulo->DataBaixa), 3) : "000"},
      });
  const std::string q = MontarRegistroCNAB(
      LayoutSegmentoQ(), 240,
      {
          {"NumeroRegistro", base + 2},
          {"Ocorrencia", movimento},
          // No code for a payer of no kind: the field's fill.
          {"TipoInscricaoSacado", CodigoPessoa(s->Pessoa, "0")},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", CodigoPessoa(a->Pessoa, " ")},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
      });
  const bool multa = titulo->PercentualMulta > 0;
  const TDateTime dataMulta = titulo->DataMoraJuros > 0 ? titulo->DataMoraJuros : titulo->Vencimento() + 1;
  const std::string r = MontarRegistroCNAB(
      LayoutSegmentoR(), 240,
      {
          {"NumeroRegistro", base + 3},
          {"Ocorrencia", movimento},
          {"CodigoMulta", multa ? "2" : "0"},
          {"DataMulta", multa ? FormatarData("ddmmyyyy", dataMulta) : std::string("00000000")},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
      });
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

std::string TVozuCaixaEconomicaSICOB::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const auto itens = static_cast<int64_t>(remessa.size());
  const std::string lote = MontarRegistroCNAB(LayoutTrailerLote240(), 240, {{"QtdeRegistros", 3 * itens - 1}});
  const std::string arquivo =
      MontarRegistroCNAB(LayoutTrailerArquivo240(), 240, {{"QtdeRegistros", 3 * (itens - 1) + 4}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

void TVozuCaixaEconomicaSICOB::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (CampoLinha(l0, 143, 143) != "2")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB header = LayoutHeaderArquivo240();
  const std::string agencia = Trim(CampoLinha(l0, 53, 57));
  const std::string conta = Trim(CampoLinha(l0, 63, 70));
  const std::string contaDigito = CampoLinha(l0, 72, 72);
  const std::string nome = LerTextoCNAB(header, "NomeCedente", l0);
  boleto->DataArquivo = LerDataCNAB(header, "DataGeracao", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(header, "NumeroRemessa", l0));
  if (NumeroOuZero(CampoLinha(l1, 200, 207)) != 0) boleto->DataCreditoLanc = DataRetornoCNAB8(l1, 200);

  auto tipoInscricao = [&l1] {
    return CampoLinha(l1, 18, 18) == "1" ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica;
  };
  c->SetTipoInscricao(tipoInscricao());
  const std::string cnpjcpf = c->TipoInscricao() == TVozuPessoaCedente::pJuridica
                                  ? Ultimos(Trim(CampoLinha(l1, 19, 33)), 14)
                                  : Ultimos(Trim(CampoLinha(l1, 23, 33)), 11);
  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->SetAgencia(agencia);
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->SetTipoInscricao(tipoInscricao());
  }
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB t = LayoutSegmentoT();
  const TLayoutCNAB u = LayoutSegmentoU();
  const TCampoCNAB& segmento = CampoExistenteCNAB(t, "Segmento");
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string letra = LerCampoCNAB(segmento, l);
    if (letra == "T") {
      titulo = boleto->CriarTituloNaLista();
      Banco()->SetTamanhoMaximoNossoNum(CalculaTamanhoNossoNumero(titulo->Carteira(), "", c->Convenio));
      titulo->SeuNumero = LerCampoCNAB(t, "SeuNumero", l);
      titulo->NumeroDocumento = LerCampoCNAB(t, "NumeroDocumento", l);
      titulo->SetNossoNumero(LerCampoCNAB(t, "NossoNumero", l));
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(t, "Ocorrencia", l)));
      const std::string motivo = LerCampoCNAB(t, "Motivo", l);
      if (Trim(motivo) != "00") {
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(
            titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(motivo))));
      }
      titulo->SetVencimento(LerDataCNAB(t, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(t, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(t, "ValorDespesaCobranca", l);
    } else if (letra == "U" && titulo != nullptr) {
      if (LerNumeroCNAB(u, "DataOcorrencia", l) != 0) titulo->DataOcorrencia = LerDataCNAB(u, "DataOcorrencia", l);
      if (LerNumeroCNAB(u, "DataCredito", l) != 0) titulo->DataCredito = LerDataCNAB(u, "DataCredito", l);
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", l);
      titulo->ValorRecebido = LerValorCNAB(u, "ValorRecebido", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", l);
    }
  }
}

// ---- CNAB 400

void TVozuCaixaEconomicaSICOB::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  TVidoZizave* boleto = VidoZizave();
  TVozuTitulo* primeiro = boleto->ListadeBoletos()->Count() > 0 ? boleto->ListadeBoletos()->GetObject(0) : nullptr;
  const std::string codigo = primeiro != nullptr ? OnlyNumber(FormataCodigoCedente(primeiro)) : std::string();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(LayoutHeader400(), 400,
                                                         {
                                                             {"CodigoCedente", codigo},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

void TVozuCaixaEconomicaSICOB::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // A title without a protest after its due date is returned instead; the
  // instruction stays on the title.
  if (!ProtestoDepoisDoVencimento(titulo)) titulo->Instrucao1 = "07";

  const int carteira = CodigoCarteiraRemessa(titulo->Carteira());
  const bool semNossoNumero =
      carteira == 11 || (carteira == 12 && c->ResponEmissao != TVozuResponEmissao::tbCliEmite);
  std::string nossoNumero = std::string(20, '0');
  std::string digito = " ";
  if (!semNossoNumero) {
    nossoNumero = NossoNumeroComPrefixo(titulo);
    digito = DigitoNossoNumero(titulo);
  }
  std::string dataDesconto = "000000";
  if (titulo->ValorDesconto > Currency{})
    dataDesconto = titulo->DataDesconto > kInicio2000 ? FormatarData("ddmmyy", titulo->DataDesconto) : "777777";
  const double multa = titulo->ValorDocumento().ToDouble() * titulo->PercentualMulta / 100;
  const std::string endereco = Trim(s->Logradouro) + ", " + Trim(s->Numero) + " " + Trim(s->Complemento);
  const bool protesto = ProtestoDepoisDoVencimento(titulo);

  const std::string registro = MontarRegistroCNAB(
      LayoutDetalhe400(), 400,
      {
          {"TipoRegistro", Trim(c->Convenio).size() > 6 ? "7" : "1"},
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", OnlyNumber(FormataCodigoCedente(titulo))},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", PadLeft(nossoNumero, 10, ' ')},
          {"DigitoNossoNumero", digito},
          {"Mensagem", LinhaOuVazia(titulo->Mensagem, 0)},
          {"Carteira", carteira},
          {"Ocorrencia", CodigoRemessaDoTipo(kCodigosRemessaCaixaSICOB, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(kEspecies400, titulo->EspecieDoc, "00")},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", titulo->Instrucao1},
          {"Instrucao2", titulo->Instrucao2},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"DataMora", DataMoraJuros(titulo, "ddmmyy")},
          {"ValorMulta", static_cast<int64_t>(std::nearbyint(multa))},
          {"NomeSacado22", s->NomeSacado},
          {"DiasProtesto",
           protesto ? DiasCortados(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()), 2) : "00"},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuCaixaEconomicaSICOB::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(LayoutTrailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

void TVozuCaixaEconomicaSICOB::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (NumeroOuPadrao(CampoLinha(l0, 77, 79), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const TLayoutCNAB h = kHeaderRetorno400;
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", l0));
  const std::string agenciaDigito = LerCampoCNAB(h, "AgenciaDigito", l0);
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(h, "ContaDigito", l0);
  const std::string codigo = LerCampoCNAB(h, "CodigoCedente", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = DataRetorno(h, "DataGravacao", l0);

  ConfereCedenteRetorno(agencia, conta, "", false);
  c->Nome = nome;
  c->SetAgencia(agencia);
  c->AgenciaDigito = agenciaDigito;
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  c->CodigoCedente = codigo;
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB d = LayoutRetorno400();
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string tipo = LerCampoCNAB(d, "TipoRegistro", l);
    if (tipo != "7" && tipo != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    const std::string carteira = LerCampoCNAB(d, "Carteira", l);
    titulo->SetCarteira(carteira);
    Banco()->SetTamanhoMaximoNossoNum(CalculaTamanhoNossoNumero(titulo->Carteira(), "", c->Convenio));
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", l);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", l);
    const int ocorrencia = static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", l));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      const std::string motivo = LerCampoCNAB(d, "Motivo", l);
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, InteiroOuFalha(motivo)));
    }
    titulo->DataOcorrencia = DataRetorno(d, "DataOcorrencia", l);
    titulo->SetVencimento(DataRetorno(d, "Vencimento", l));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", l);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", l);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", l));
    titulo->SetCarteira(carteira);
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", l);
    if (LerNumeroCNAB(d, "DataTarifa", l) != 0) titulo->DataCredito = DataRetorno(d, "DataCredito", l);
  }
  TamanhoMaximoNossoNum = 10;
}

}  // namespace vero::boleto
