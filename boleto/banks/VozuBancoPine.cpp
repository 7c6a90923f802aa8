/*
 * Registers Banco Pine titles in CNAB 400 files, composes their barcode free field and printed
 * numbers, and reads the bank's return file back into titles. The record tables give each field's
 * name, first position (from 1), width, format and fixed value; the builders fill them by name. A
 * remittance grows in one vector: the header resets it, each title appends a detail and its
 * optional records, and the trailer closes it. Sequence numbers come from the vector's size, so
 * records must be appended in file order. Virtual steps let a derived bank change the number, its
 * digit and the carteira code.
 */
#include "boleto/banks/VozuBancoPine.h"

#include "boleto/banks/tabelas/VozuBancoPineOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Pine";

// These entries replace standard header fields of the same name; fields not listed keep their
// standard place. The fourth value is a width and the last one fixed content, so
// MontarHeaderRemessa400 need not pass Banco or NomeBanco.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "643"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO PINE"}),
};
// The bank's differences are merged with the standard once, on the first call, and the static
// result serves the later calls. The detail and return layouts below work the same way.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Amounts are whole cents rounded half to even, so they are number fields.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"ValorDocumento", 127, 13, F::Numero}),
    TrocarCampo({"ValorDesconto", 180, 13, F::Numero}),
    TrocarCampo({"ValorIOF", 193, 13, F::Numero}),
    TrocarCampo({"ValorAbatimento", 206, 13, F::Numero}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"CampoNossoNumero", 63, 27, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"ValorMulta", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"BancoCobranca", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"SacadorOuMensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero394", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Records the standard lacks: messages, guarantor, invoices.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 2, F::Texto, "20"},
    {"Mensagem1", 3, 69, F::Texto},
    {"Mensagem2", 72, 69, F::Texto},
    {"Mensagem3", 141, 69, F::Texto},
    {"Mensagem4", 210, 69, F::Texto},
    {"Mensagem5", 279, 69, F::Texto},
    {"", 348, 47, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
TLayoutCNAB Mensagem400() { return kMensagem400; }

// The widths add up to 400: the guarantor's data fills 122 to 214, blanks run to 394 and the
// sequence takes 395 to 400. A changed width must be made up elsewhere in the table.
constexpr TCampoCNAB kSacadorAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "5"},
    {"", 2, 120, F::Texto},
    {"TipoInscricao", 122, 2, F::Numero},
    {"CNPJCPF", 124, 14, F::Numero},
    {"Endereco", 138, 40, F::Texto},
    {"Bairro", 178, 12, F::Texto},
    {"CEP", 190, 8, F::Numero},
    {"Cidade", 198, 15, F::Texto},
    {"UF", 213, 2, F::Texto},
    {"", 215, 180, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// One invoice takes 15 + 13 + 8 + 44 = 80 positions, exactly the width of a Nota field in the
// record below. Positions here count from the start of the block, not of the record.
constexpr TCampoCNAB kNotaFiscal[] = {
    {"NumNFe", 1, 15, F::Texto},
    {"ValorNFe", 16, 13, F::Numero},
    {"EmissaoNFe", 29, 8, F::Data},
    {"ChaveNFe", 37, 44, F::Numero},
};
// Three blocks of 80 after the type digit end at 241, so the blanks start at 242 and the sequence
// keeps its place at 395.
constexpr TCampoCNAB kNotasFiscais400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "4"},
    {"Nota1", 2, 80, F::Texto},
    {"Nota2", 82, 80, F::Texto},
    {"Nota3", 162, 80, F::Texto},
    {"", 242, 153, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The return detail: the title's numbers, carteira, kind and reasons at
// this bank's places. The fifth reason shares 386-387 with the credit day.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"Motivos", 378, 8, F::Texto}),
    TrocarCampo({"DataCredito", 386, 6, F::Data}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"NossoNumeroCorrespondente", 95, 11, F::Texto}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Texto}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

// The table holds functions rather than layouts, so a merged layout is built only when it is first
// asked for. The guarantor and invoice records have no entry here; their builders use the arrays
// directly.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &Mensagem400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Cuts from the left before padding, so the result keeps the last digits: at width 7, 123456789
// becomes 3456789 and 123 becomes 0000123.
std::string UltimosComZeros(const std::string& texto, int largura) {
  return PadLeft(vero::rtl::RightStr(texto, largura), largura, '0');
}

std::string CodigoPessoa(TVozuPessoa pessoa) { return pessoa == TVozuPessoa::pFisica ? "01" : "02"; }

// A kind outside the table goes out trimmed but otherwise unchanged, so a title that already holds
// a numeric code such as 12 keeps it. The comparison is case-sensitive.
std::string CodigoEspecieRemessa(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RE", "05"},
      {"AS", "08"}, {"DS", "12"}, {"CD", "31"}, {"OU", "99"},
  };
  const std::string aparada = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (aparada == sigla) return std::string(codigo);
  return aparada;
}

// The reverse of the remittance table. Code 99 has no entry because OU is also the answer for a
// code that is not listed.
std::string EspecieDoCodigo(int64_t codigo) {
  static constexpr std::pair<int, std::string_view> kEspecies[] = {
      {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RE"}, {8, "AS"}, {12, "DS"}, {31, "CD"},
  };
  for (const auto& [numero, sigla] : kEspecies)
    if (numero == codigo) return std::string(sigla);
  return "OU";
}

// Compares text, not numbers: only a bare 1, 2 or 3 matches, and other content, blank included,
// yields tcDireta.
TVozuCaracTitulo CaracDoCodigo(const std::string& codigo) {
  if (codigo == "1") return TVozuCaracTitulo::tcSimples;
  if (codigo == "2") return TVozuCaracTitulo::tcVinculada;
  if (codigo == "3") return TVozuCaracTitulo::tcCaucionada;
  return TVozuCaracTitulo::tcDireta;
}

std::string Blocos80(const std::string& bloco) { return PadRight(bloco, 80); }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoPine(TVozuBanco* owner) { return std::make_unique<TVozuBancoPine>(owner); }

// The layouts and occurrence tables are handed to the base class, whose shared routines work from
// them. The sizes feed the free field: agency 4, carteira 3 and nosso número 10, beside 7 digits
// of Operacao and 1 check digit, make 25. A derived constructor runs after this one and may
// overwrite these values.
TVozuBancoPine::TVozuBancoPine(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasPine);
  Nome = "Pine";
  Numero = 643;
  Digito = 2;
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 6;
  TamanhoCarteira = 3;
  CorrespondenteBradesco = false;
}

std::string TVozuBancoPine::DefineLocalPagamento() {
  return CorrespondenteBradesco ? "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"
                                : "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL";
}

// Runs modulo 10 with weights alternating between 2 and 1 over agency, carteira and nosso número
// joined as text. For agency 0001, carteira 112 and number 0000000001 the document is
// 00011120000000001. The calculator is held by reference and keeps its settings between uses, so
// the weights, rule and document are set before Calcular.
std::string TVozuBancoPine::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.PesoInicial = 1;
  calc.PesoFinal = 2;
  calc.PesoAtual = 2;
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.Documento = Cedente()->Agencia() + titulo->Carteira() + titulo->GetNossoNumero();
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// Agency 4, carteira 3, Operacao 7, nosso número 10 and digit 1 make the 25 positions of a barcode
// free field. Agency and Operacao are padded here, while carteira and nosso número go in as the
// title holds them and must already have full length.
std::string TVozuBancoPine::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() +
         UltimosComZeros(c->Operacao, 7) + titulo->GetNossoNumero() + DigitoNossoNumero(titulo);
}

std::string TVozuBancoPine::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoPine::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "/" + c->CodigoCedente;
}

// Ten digits plus the check digit give 11, and 16 spaces complete the 27 positions. When the
// beneficiary does not issue the slip, eleven zeros stand in for the number. An override must also
// return 27 characters, or the field no longer matches its place.
std::string TVozuBancoPine::MontarCampoNossoNumero(TVozuTitulo* titulo) {
  const std::string numero = Cedente()->ResponEmissao == TVozuResponEmissao::tbCliEmite
                                 ? titulo->GetNossoNumero() + DigitoNossoNumero(titulo)
                                 : std::string(11, '0');
  return numero + std::string(16, ' ');
}

// Depends on who issues the slip, as the number field does, so the two must change together: D
// goes with a filled number, 1 with the zeros.
std::string TVozuBancoPine::CodigoCarteiraRemessa(TVozuTitulo*) {
  return Cedente()->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "D" : "1";
}

// Reads positions 63 to 72, the ten digits without a check digit. ProcessarRetorno400 calls this
// for each detail, and an override can read further numbers from the same line.
void TVozuBancoPine::AtribuirNossoNumeroRetorno(const std::string& linha, TVozuTitulo* titulo) {
  titulo->SetNossoNumero(LerCampoCNAB(DetalheRetorno400(), "NossoNumero", linha));
}

// The assign discards whatever the vector held, so this must run before the details. The header
// becomes record 1 and the first detail, numbered from the vector's size, record 2. The remittance
// number is not used.
void TVozuBancoPine::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const std::string header = MontarRegistroCNAB(Header400(), 400,
                                                {
                                                    {"CodigoCedente", c->CodigoCedente},
                                                    {"NomeCedente", c->Nome},
                                                    {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                });
  remessa.assign(1, MaiusculasRemessa(header));
}

// Appends the detail and then, when the title has the data, the message record (type 20), the
// guarantor record (5) and the invoice records (4), in that order. Each number is taken from the
// vector just before its own push, so an omitted record leaves no gap in the sequence.
void TVozuBancoPine::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // Instruction 94 turns positions 352 to 391 from the guarantor's name into the first message
  // line. The flag is computed once and passed on, so that the detail and the message record agree
  // on which line is already used.
  const bool instrucao94 = titulo->Instrucao1 == "94" || titulo->Instrucao2 == "94";
  const bool comMulta = titulo->PercentualMulta > 0;
  const bool multaFixa = titulo->CodigoMulta == TVozuCodigoMulta::cmValorFixo;
  // PercentualMulta holds either an amount or a rate. Conversion to hundredths gives a fixed fine
  // two decimals, 5.50 becoming 550; the extra factor of 100 gives a rate four, 2 percent becoming
  // 20000.
  const double fator = multaFixa ? 1 : 100;
  const int64_t multa = comMulta ? CentesimosParCNAB(titulo->PercentualMulta * fator) : 0;
  // Fine and protest days count from the due date and must fit two positions; the title is passed
  // along with the count.
  auto dias = [titulo](TDateTime data) {
    return DiasRegistroCNAB(DistanciaDias(titulo->Vencimento(), data), 2, titulo);
  };
  // A fine date without a fine still yields 00, so the days never appear beside fine code 0.
  const std::string diasMulta = comMulta && titulo->DataMulta > 0 ? dias(titulo->DataMulta) : "00";
  const std::string diasProtesto = titulo->DataProtesto() > 0 ? dias(titulo->DataProtesto()) : "00";
  // The discount date is sent only when there is both an amount and a date; otherwise a zero date
  // goes out. The amount itself is written in either case.
  const bool comDesconto = titulo->ValorDesconto > Currency{} && titulo->DataDesconto > 0;
  const std::string cep = OnlyNumber(s->CEP);

  // The two document numbers cross over: the SeuNumero field receives NumeroDocumento, and the
  // NumeroDocumento field receives SeuNumero, or NumeroDocumento again when that is empty. The
  // return reader crosses them back, so both sides must change together.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", c->CodigoCedente},
          {"SeuNumero", titulo->NumeroDocumento},
          {"CampoNossoNumero", MontarCampoNossoNumero(titulo)},
          {"CodigoMulta", !comMulta ? "0" : multaFixa ? "1" : "2"},
          {"ValorMulta", multa},
          {"DiasMulta", diasMulta},
          {"Carteira", CodigoCarteiraRemessa(titulo)},
          {"Ocorrencia", CodigoRemessaDoTipo(kMovimentosRemessaPine, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"BancoCobranca", Banco()->Numero()},
          {"EspecieDoc", CodigoEspecieRemessa(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", Trim(titulo->Instrucao1)},
          {"Instrucao2", Trim(titulo->Instrucao2)},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(comDesconto ? titulo->DataDesconto : 0)},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"TipoSacado", CodigoPessoa(s->Pessoa)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", PadLeft(cep, 8, ' ')},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"SacadorOuMensagem", CampoSacadorOuMensagem(titulo, instrucao94)},
          {"DiasProtesto", diasProtesto},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));

  if (!titulo->Mensagem.empty()) {
    // The builder returns 394 characters and the six-digit sequence completes the 400. An empty
    // result means there is nothing left to say, and no number is spent on it.
    const std::string mensagem = MontarRegistroMensagem(titulo, instrucao94);
    if (!mensagem.empty())
      remessa.push_back(MaiusculasRemessa(mensagem + ZerosEsquerda(static_cast<int64_t>(remessa.size()) + 1, 6)));
  }
  // Collection through Bradesco writes no guarantor record; there the guarantor appears only as
  // the name in the detail. A blank name also suppresses the record.
  if (!CorrespondenteBradesco && !Trim(s->NomeAvalista()).empty())
    remessa.push_back(MaiusculasRemessa(MontarRegistroSacadorAvalista(titulo) +
                                        ZerosEsquerda(static_cast<int64_t>(remessa.size()) + 1, 6)));
  if (titulo->ListaDadosNFe()->Count() > 0) MontarRegistroNotasFiscais(titulo, remessa);
}

// Without instruction 94 the field carries the guarantor's name. With it, the first message line
// takes the place, or blanks when there is no message.
std::string TVozuBancoPine::CampoSacadorOuMensagem(TVozuTitulo* titulo, bool instrucao94) {
  if (!instrucao94) return PadRight(titulo->Sacado()->NomeAvalista(), 40);
  return PadRight(titulo->Mensagem.empty() ? std::string() : titulo->Mensagem.front(), 40);
}

// The record without its sequence number (394 characters), or empty.
std::string TVozuBancoPine::MontarRegistroMensagem(TVozuTitulo* titulo, bool instrucao94) {
  const std::vector<std::string>& m = titulo->Mensagem;
  // The only line already sits in the detail, so a message record would be blank.
  if (instrucao94 && m.size() == 1) return {};
  TValoresCNAB valores;
  static constexpr std::string_view kCampos[] = {"Mensagem1", "Mensagem2", "Mensagem3", "Mensagem4", "Mensagem5"};
  size_t campo = 0;
  // With instruction 94 reading starts at the second line but filling still starts at Mensagem1:
  // three lines put the second and third in Mensagem1 and Mensagem2. Lines after the fifth are not
  // sent.
  for (size_t i = instrucao94 ? 1 : 0; i < 5 && i < m.size(); ++i) valores.emplace_back(kCampos[campo++], m[i]);
  // The unused fields are passed as empty text, so the record names all five in every case.
  for (; campo < 5; ++campo) valores.emplace_back(kCampos[campo], std::string());
  valores.emplace_back("Sequencia", int64_t{0});
  // The sequence is not known here, so a zero fills 395 to 400 and is cut off; the caller appends
  // the real number.
  return MontarRegistroCNAB(Mensagem400(), 400, valores).substr(0, 394);
}

// Like the message record, this one is built at full width with a zero sequence and cut to 394 for
// the caller to number. The guarantor's name has no field in it.
std::string TVozuBancoPine::MontarRegistroSacadorAvalista(TVozuTitulo* titulo) {
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  return MontarRegistroCNAB(kSacadorAvalista400, 400,
                            {
                                {"TipoInscricao", CodigoPessoa(a->Pessoa)},
                                {"CNPJCPF", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
                                {"Endereco", EnderecoCNAB(a->Logradouro, a->Numero, a->Complemento)},
                                {"Bairro", a->Bairro},
                                {"CEP", a->CEP},
                                {"Cidade", a->Cidade},
                                {"UF", a->UF},
                                {"Sequencia", int64_t{0}},
                            })
      .substr(0, 394);
}

// Writes one record for every three invoices: four invoices give two records, the second with one
// filled block and two empty ones. Unlike the message and guarantor builders, it numbers and
// appends its records itself.
void TVozuBancoPine::MontarRegistroNotasFiscais(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  // A missing block in the last record.
  const std::string vazio = std::string(65, '0') + std::string(15, ' ');
  for (int inicio = 0; inicio < notas->Count(); inicio += 3) {
    std::string blocos[3];
    for (int k = 0; k < 3; ++k) {
      // A missing invoice still needs its 80 characters, with zeros over number, amount, date and
      // part of the key, or the following block would shift.
      if (inicio + k >= notas->Count()) {
        blocos[k] = vazio;
        continue;
      }
      const TVozuDadosNFe* n = notas->GetObject(inicio + k);
      blocos[k] = Blocos80(MontarRegistroCNAB(kNotaFiscal, 80,
                                              {
                                                  {"NumNFe", n->NumNFe},
                                                  {"ValorNFe", CentavosParCNAB(n->ValorNFe)},
                                                  {"EmissaoNFe", TValorCNAB::Data(n->EmissaoNFe)},
                                                  {"ChaveNFe", n->ChaveNFe},
                                              }));
    }
    remessa.push_back(MontarRegistroCNAB(kNotasFiscais400, 400,
                                         {
                                             {"Nota1", blocos[0]},
                                             {"Nota2", blocos[1]},
                                             {"Nota3", blocos[2]},
                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                         }));
  }
}

// Uses the standard trailer unchanged. Its sequence equals the total number of records, itself
// included: a header and one detail make it 3. It must therefore come last.
void TVozuBancoPine::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// Refuses every title with an exception. Nome is read at run time, so the message carries the name
// set by the derived class, if there is one.
std::string TVozuBancoPine::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// Checks the bank and the beneficiary first, then rebuilds the title list from the type 1 lines.
// The header follows the standard layout, the details this bank's own. An empty file raises at the
// first access, while a file with only a header reads its second line as empty.
void TVozuBancoPine::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400), d = DetalheRetorno400();
  // An unreadable bank number becomes -1 and is refused like a wrong one. The constant 643 is
  // compared instead of Numero because the derived class sets Numero to 237 and still reads Pine's
  // files.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != 643)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + " não é um arquivo de retorno do Banco Pine");

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  // The beneficiary's document comes from the first line after the header. It is a 14-digit field
  // at 4 to 17, and an individual's 11 digits sit at its right end, from 7.
  const int64_t pessoa = NumeroOuZero(CampoLinha(l1, 2, 3));
  const std::string cnpjcpf = pessoa == 1 ? CampoLinha(l1, 7, 17) : CampoLinha(l1, 4, 17);

  ConfereCedenteRetorno("", "", cnpjcpf, false);
  // When the caller asked to take the beneficiary from the file, a different code is accepted and
  // copied below; otherwise it stops the reading.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != Trim(c->CodigoCedente))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido " + codigoEmpresa + " c:" + c->CodigoCedente);
  c->SetTipoInscricao(pessoa == 1 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->SetCNPJCPF(cnpjcpf);
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
  }

  // Clearing waits until the checks have passed, so a file refused above leaves the previous
  // titles in the list.
  boleto->ListadeBoletos()->Clear();
  // The fields are looked up by name once, before the loop, rather than again for each line.
  const TCampoCNAB& cTipo = CampoExistenteCNAB(d, "TipoRegistro");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(d, "Carteira");
  const TCampoCNAB& cEspecie = CampoExistenteCNAB(d, "EspecieDoc");
  const TCampoCNAB& cCarac = CampoExistenteCNAB(d, "CaracTitulo");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cPago = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cMora = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // Skips the header and the last line, which is taken to be the trailer: of five lines, indexes 1
  // to 3 are read.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(cTipo, linha) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->NumeroDocumento = LerCampoCNAB(cNumeroDocumento, linha);
    titulo->SeuNumero = LerCampoCNAB(cSeuNumero, linha);
    titulo->SetCarteira(LerCampoCNAB(cCarteira, linha));
    titulo->EspecieDoc = EspecieDoCodigo(LerNumeroCNAB(cEspecie, linha));
    // A virtual call, so the Bradesco variant can also store its correspondent number.
    AtribuirNossoNumeroRetorno(linha, titulo);
    titulo->CaracTitulo = CaracDoCodigo(LerCampoCNAB(cCarac, linha));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, linha));
    titulo->ValorAbatimento = LerValorCNAB(cAbatimento, linha);
    titulo->ValorDesconto = LerValorCNAB(cDesconto, linha);
    titulo->ValorPago = LerValorCNAB(cPago, linha);
    titulo->ValorMoraJuros = LerValorCNAB(cMora, linha).ToDouble();
    // The file's received amount excludes interest and is kept as ValorPago; ValorRecebido adds
    // it: 100.00 paid with 2.50 interest gives 102.50.
    titulo->ValorRecebido = titulo->ValorPago + Currency::FromDouble(titulo->ValorMoraJuros);
    const std::string vencimento = LerCampoCNAB(cVencimento, linha);
    // A day of 00 means no date was sent, and the title's due date is left untouched. The credit
    // date follows the same rule.
    if (vencimento.substr(0, 2) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, linha));
    const std::string credito = LerCampoCNAB(cCredito, linha);
    if (credito.substr(0, 2) != "00") titulo->DataCredito = LerDataCNAB(cCredito, linha);
    const int ocorrencia = static_cast<int>(LerNumeroCNAB(cOcorrencia, linha));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    titulo->DataOcorrencia = LerDataCNAB(cDataOcorrencia, linha);
    // Reasons are collected only for these three occurrences. The four pairs at 378 to 385 are
    // joined by the two digits at 386, which otherwise are the credit day: 01050000 and 00 yield
    // reasons 01 and 05.
    if (ocorrencia == 3 || ocorrencia == 15 || ocorrencia == 16) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha) + credito.substr(0, 2);
      for (size_t m = 0; m + 2 <= motivos.size(); m += 2) {
        const std::string par = motivos.substr(m, 2);
        const int motivo = static_cast<int>(NumeroOuZero(par));
        // Pairs of zeros, blanks or other text that is not a number are filler and are skipped.
        // Code and description are pushed together, so both lists keep the same order and length.
        if (motivo <= 0) continue;
        titulo->MotivoRejeicaoComando.push_back(par);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, motivo));
      }
    }
  }
}

}  // namespace vero::boleto
