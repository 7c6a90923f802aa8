/*
 * Writes and reads CNAB 400 files for bank 707 and builds the number and barcode fields of its
 * boletos. The tables at the top hold mostly differences from standard records; the constructor
 * registers the layouts with the reason tables and the field sizes later methods read. A
 * remittance is one vector of lines: header, then for each title a detail, an optional message and
 * invoice records, then the trailer. Records after the header take their sequence from the
 * vector's size, so they must be pushed in file order. A return is checked for bank and cedente
 * before the title list is rebuilt from its detail lines.
 */
#include "boleto/banks/VozuBancoDaycoval.h"

#include <algorithm>

#include "boleto/banks/tabelas/VozuBancoDaycovalOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Banco Daycoval";

// Carteiras whose check-digit base leaves the branch out.
constexpr std::string_view kCarteirasSemAgencia[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                     "212", "166", "113", "126", "131", "145", "150", "168"};

// Each entry gives a field's name, first position counted from 1, width, format and, where the
// content is fixed, its value: Banco fills positions 77 to 79 with 707.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "707"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO DAYCOVAL"}),
};
// The merged layout is a function static, built on the first call and reused afterwards.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Amounts are whole cents rounded half to even, so they are number fields.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"ValorDocumento", 127, 13, F::Numero}),
    TrocarCampo({"ValorDesconto", 180, 13, F::Numero}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 8, F::Numero}),
    IncluirCampo({"NossoNumeroVersao4", 71, 13, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"BancoCobranca", 140, 3, F::Numero, "707"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Zeros157", 157, 4, F::Numero, "0000"}),
    IncluirCampo({"Zeros161", 161, 13, F::Numero, "0000000000000"}),
    IncluirCampo({"Zeros193", 193, 13, F::Numero, "0000000000000"}),
    IncluirCampo({"Zeros206", 206, 13, F::Numero, "0000000000000"}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"Zeros392", 392, 3, F::Numero, "000"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The type, four messages of 69 and a filler of 116 end at 394, just before the sequence. A change
// to one width has to move the starts after it.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 2, F::Texto, "20"},
    {"Mensagem1", 3, 69, F::Texto},
    {"Mensagem2", 72, 69, F::Texto},
    {"Mensagem3", 141, 69, F::Texto},
    {"Mensagem4", 210, 69, F::Texto},
    {"", 279, 116, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
TLayoutCNAB Mensagem400() { return kMensagem400; }

// One invoice block of 15 + 13 + 8 + 44 = 80 characters, with positions counted inside the block.
// It is built as a small record and then placed as text in a Nota field below.
constexpr TCampoCNAB kNotaFiscal[] = {
    {"NumNFe", 1, 15, F::Texto},
    {"ValorNFe", 16, 13, F::Numero},
    {"EmissaoNFe", 29, 8, F::Data},
    {"ChaveNFe", 37, 44, F::Numero},
};
constexpr TCampoCNAB kNotasFiscais400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "4"},
    {"Nota1", 2, 80, F::Texto},
    {"Nota2", 82, 80, F::Texto},
    {"Nota3", 162, 80, F::Texto},
    {"", 242, 153, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The return detail at this bank's places; the nosso número's place
// depends on the layout version and is read by the base.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"Motivos", 378, 8, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"NossoNumeroCorrespondente", 95, 13, F::Texto}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

// The table holds functions, not layouts, so a layout is merged only when first asked for. Being
// static, the table outlives the call and the reference stays valid.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &Mensagem400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Case is ignored for the known kinds, so dm gives 01. Anything else goes back as it came, which
// lets a numeric code such as 02 pass through.
std::string CodigoEspecie(const std::string& especie) {
  const std::string maiuscula = MaiusculasASCII(especie);
  if (maiuscula == "DM") return "01";
  if (maiuscula == "RC") return "05";
  if (maiuscula == "DS") return "12";
  if (maiuscula == "OU") return "99";
  return especie;
}

std::string CodigoPessoa(TVozuPessoa pessoa) {
  if (pessoa == TVozuPessoa::pFisica) return "01";
  if (pessoa == TVozuPessoa::pJuridica) return "02";
  return "03";
}

// carac is written only on a match, so the caller must test the result before reading it. The code
// has to be exactly one character: an empty field or 11 matches nothing.
bool CaracDoCodigo(const std::string& codigo, TVozuCaracTitulo& carac) {
  static constexpr std::pair<char, TVozuCaracTitulo> kCarac[] = {
      {'1', TVozuCaracTitulo::tcSimples},    {'2', TVozuCaracTitulo::tcVinculada},
      {'3', TVozuCaracTitulo::tcCaucionada}, {'4', TVozuCaracTitulo::tcDescontada},
      {'5', TVozuCaracTitulo::tcDiretaEspecial},
  };
  for (const auto& [c, tipo] : kCarac)
    if (codigo.size() == 1 && codigo[0] == c) {
      carac = tipo;
      return true;
    }
  return false;
}

// Versions 3 and 4 have their own places; any other reads as 6, whose ten
// digits match the nosso número.
int Versao(int versao) { return versao == 3 || versao == 4 ? versao : 6; }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoDaycoval(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoDaycoval>(owner);
}

// TamanhoMaximoNossoNum pads the nosso número for the check digit and the printed form, and
// TamanhoDocumentoRetorno is the width read for the document number in a return.
TVozuBancoDaycoval::TVozuBancoDaycoval(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasDaycoval);
  Numero = 707;
  Digito = 2;
  Nome = "Banco Daycoval";
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 3;
  TamanhoDocumentoRetorno = 10;
}

std::string TVozuBancoDaycoval::DefineLocalPagamento() { return "Pagavel em toda rede bancaria"; }

// Builds the text the check digit is computed over. The carteira must equal a listed one exactly
// for the branch to be left out. With branch 0001 and nosso número 123, carteira 121 gives
// 00011210000000123 and carteira 117 gives 1170000000123.
std::string TVozuBancoDaycoval::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  const std::string& carteira = titulo->Carteira();
  if (std::find(std::begin(kCarteirasSemAgencia), std::end(kCarteirasSemAgencia), carteira) !=
      std::end(kCarteirasSemAgencia))
    return carteira + nosso;
  return Cedente()->Agencia() + carteira + nosso;
}

std::string TVozuBancoDaycoval::DigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string base = BaseDigitoNossoNumero(titulo);
  // CalcDigito hands out a reference, so weights, rule and text are all set before Calcular
  // instead of relying on what an earlier calculation left there.
  TVozuCalcDigito& calc = CalcDigito();
  calc.PesoInicial = 1;
  calc.PesoFinal = 2;
  calc.PesoAtual = 2;
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.Documento = base;
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// A barcode's free field has 25 positions. Branch 4, carteira 3, nosso número 10 and digit 1 make
// 18, which leaves 7 for Operacao. Only the nosso número is padded here, so the other parts must
// already have their full width.
std::string TVozuBancoDaycoval::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + titulo->Carteira() + c->Operacao + PadLeft(titulo->GetNossoNumero(), 10, '0') +
         DigitoNossoNumero(titulo);
}

std::string TVozuBancoDaycoval::FormataNossoNumero(TVozuTitulo* titulo) {
  std::string texto = titulo->Carteira() + PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  // Carteira 121 and nosso número 123 give 121/0000000123, then a hyphen at index 14. The slash
  // goes in first because the 14 counts it. std::string::insert throws past the end of the text,
  // so min covers a short carteira.
  texto.insert(std::min<size_t>(3, texto.size()), "/");
  texto.insert(std::min<size_t>(14, texto.size()), "-");
  return texto + DigitoNossoNumero(titulo);
}

std::string TVozuBancoDaycoval::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// The remittance number goes into no field. This record must be pushed first, since later ones
// number themselves from the vector's size.
void TVozuBancoDaycoval::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

void TVozuBancoDaycoval::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // The detail carries eight of the ten digits: 1234567890 is written as 34567890, and 123 as
  // 00000123.
  const std::string nn8 = PadLeft(titulo->GetNossoNumero(), 10, '0').substr(2, 8);
  const int versaoLote = LayoutVersaoLote;
  // This is a layout code, not the title's own carteira. It follows LayoutVersaoLote, while the
  // return methods go by LayoutVersaoArquivo.
  const std::string carteira = versaoLote == 3 ? "3" : versaoLote == 4 ? "4" : "6";
  const std::string movimento =
      CodigoRemessaDoTipo(kMovimentosRemessaDaycoval, titulo->OcorrenciaOriginal()->Tipo, false, "01");
  // Sequencia is worked out before push_back runs, so after a header alone it is 1 + 1 = 2.
  // NossoNumeroVersao4 gets five zeros and the same eight digits, thirteen in all. A title without
  // NumeroDocumento sends SeuNumero in its place.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", PadLeft(CodigoTipoInscricao(), 2, '0')},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", c->CodigoCedente},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", nn8},
          {"NossoNumeroVersao4", versaoLote == 4 ? "00000" + nn8 : std::string()},
          {"Carteira", carteira},
          {"Ocorrencia", movimento},
          {"NumeroDocumento", titulo->NumeroDocumento.empty() ? titulo->SeuNumero : titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"TipoSacado", CodigoPessoa(s->Pessoa)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", PadRight(OnlyNumber(s->CEP), 8, '0')},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->NomeAvalista()},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // The detail is already in the vector, so size plus one is the message's own number. An empty
  // result means no message; pushing it would add a blank line and shift the numbers after it.
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()) + 1);
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
  if (titulo->ListaDadosNFe()->Count() > 0) MontarRegistroNotasFiscais(titulo, remessa);
}

// sequencia is the number this record itself will carry, written as given. Message lines after the
// fourth are not sent.
std::string TVozuBancoDaycoval::ComporRegistroMensagem400(TVozuTitulo* titulo, int sequencia) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.empty()) return {};
  return MontarRegistroCNAB(Mensagem400(), 400,
                            {
                                {"Mensagem1", LinhaOuVazia(m, 0)},
                                {"Mensagem2", LinhaOuVazia(m, 1)},
                                {"Mensagem3", LinhaOuVazia(m, 2)},
                                {"Mensagem4", LinhaOuVazia(m, 3)},
                                {"Sequencia", sequencia},
                            });
}

// Packs the invoices three to a record. Four invoices give two records: the first holds indexes 0,
// 1 and 2, the second holds 3 and two filler blocks.
void TVozuBancoDaycoval::MontarRegistroNotasFiscais(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  // A missing block in the last record.
  const std::string vazio = std::string(65, '0') + std::string(15, ' ');
  for (int inicio = 0; inicio < notas->Count(); inicio += 3) {
    std::string blocos[3];
    for (int k = 0; k < 3; ++k) {
      if (inicio + k >= notas->Count()) {
        blocos[k] = vazio;
        continue;
      }
      const TVozuDadosNFe* n = notas->GetObject(inicio + k);
      blocos[k] = MontarRegistroCNAB(kNotaFiscal, 80,
                                     {
                                         {"NumNFe", n->NumNFe},
                                         {"ValorNFe", CentavosParCNAB(n->ValorNFe)},
                                         {"EmissaoNFe", TValorCNAB::Data(n->EmissaoNFe)},
                                         {"ChaveNFe", n->ChaveNFe},
                                     });
    }
    // Unlike the other records, these are not upper-cased. The size is read again on each turn, so
    // the numbering runs on.
    remessa.push_back(MontarRegistroCNAB(kNotasFiscais400, 400,
                                         {
                                             {"Nota1", blocos[0]},
                                             {"Nota2", blocos[1]},
                                             {"Nota3", blocos[2]},
                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                         }));
  }
}

// Must run after the last title's records: with a header and two plain details already written, it
// gets number 4.
void TVozuBancoDaycoval::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

std::string TVozuBancoDaycoval::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// The counter is not zero-padded and has no upper bound.
std::string TVozuBancoDaycoval::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  // A configured name is used even if the file exists. Otherwise the first free name wins: with
  // 2HQ05031.txt on disk the answer is 2HQ05032.txt. Nothing is created here, so two calls before
  // the file is written can give the same name.
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string prefixo = boleto->PrefixArqRemessa.empty() ? "2HQ" : boleto->PrefixArqRemessa;
  const std::string radical = prefixo + FormatarData("ddmm", vero::rtl::Now());
  for (int64_t contador = 1;; ++contador) {
    const std::string nome = JuntarCaminho(boleto->DirArqRemessa, radical + std::to_string(contador) + ".txt");
    if (!vero::rtl::FileExists(nome)) return nome;
  }
}

int TVozuBancoDaycoval::DefinePosicaoNossoNumeroRetorno() {
  // Without the full number the place is 63 for each version. With it, version 3 moves to 86 and
  // version 4 to 84. The width comes from the next method, and the two must be changed together.
  if (!VidoZizave()->LerNossoNumeroCompleto) return 63;
  const int versao = Versao(LayoutVersaoArquivo);
  return versao == 3 ? 86 : versao == 4 ? 84 : 63;
}

int TVozuBancoDaycoval::DefineTamanhoNossoNumeroRetorno() {
  // The full form is one character longer: version 6 then reads 63 to 73 and version 3 reads 86 to
  // 94. Without it version 3 reads 63 to 70.
  const int tamanho = Versao(LayoutVersaoArquivo) == 6 ? 10 : 8;
  return VidoZizave()->LerNossoNumeroCompleto ? tamanho + 1 : tamanho;
}

// Reasons come as pairs of characters, at most four. From 03000500 the pairs 03 and 05 are kept
// and both 00 are skipped. Code and description are pushed together, so the two lists grow in
// step. The occurrence type must be set first, as it selects the descriptions.
void TVozuBancoDaycoval::LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo) {
  const std::string motivos = LerCampoCNAB(DetalheRetorno400(), "Motivos", linha);
  for (size_t m = 0; m + 2 <= motivos.size(); m += 2) {
    const std::string codigo = Trim(motivos.substr(m, 2));
    if (codigo.empty() || codigo == "00") continue;
    titulo->MotivoRejeicaoComando.push_back(codigo);
    titulo->DescricaoMotivoRejeicaoComando.push_back(
        DescricaoMotivoRejeicaoTexto(titulo->OcorrenciaOriginal()->Tipo, codigo));
  }
}

// An empty answer means the occurrence type has no reasons at all, which differs from an unknown
// code: 77, if not listed under a type that has reasons, gives 77-Motivo desconhecido.
std::string TVozuBancoDaycoval::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const TTabelaMotivosCNAB motivos = TabelasOcorrencia().Motivos400;
  if (!TipoTemMotivos(motivos, tipo)) return {};
  for (const TMotivoCNAB& m : motivos)
    if (m.Tipo == tipo && m.Codigo == motivo) return std::string(m.Texto);
  return motivo + "-Motivo desconhecido";
}

void TVozuBancoDaycoval::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // Number and name are set again so the file is held against 707, whatever was assigned to the
  // object earlier.
  Numero = 707;
  Nome = "Banco Daycoval";
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400), d = DetalheRetorno400();
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + " não é um arquivo de retorno do " + Nome);

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  const int64_t pessoa = NumeroOuZero(CampoLinha(l1, 2, 3));
  // A CPF has 11 digits and a CNPJ 14, both ending at position 17, so a CPF is read from position
  // 7.
  const std::string cnpjcpf = pessoa == 1 ? CampoLinha(l1, 7, 17) : CampoLinha(l1, 4, 17);
  // Both codes are padded to 20 before the comparison, so 123 and 000123 count as equal. Up to
  // here neither the cedente nor the title list has been changed, so a refused file leaves them as
  // they were.
  if (!boleto->LeCedenteRetorno && PadLeft(c->CodigoCedente, 20, '0') != PadLeft(codigoEmpresa, 20, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido.");
  c->SetTipoInscricao(pessoa == 1 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->SetCNPJCPF(cnpjcpf);
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
  }

  boleto->ListadeBoletos()->Clear();
  const bool completo6 = Versao(LayoutVersaoArquivo) == 6 && boleto->LerNossoNumeroCompleto;
  const TCampoCNAB& cTipo = CampoExistenteCNAB(d, "TipoRegistro");
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cIOF = CampoExistenteCNAB(d, "ValorIOF");
  const TCampoCNAB& cAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cMora = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cRecebido = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(d, "Carteira");
  const TCampoCNAB& cDespesa = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cCorrespondente = CampoExistenteCNAB(d, "NossoNumeroCorrespondente");
  const TCampoCNAB& cCarac = CampoExistenteCNAB(d, "CaracTitulo");
  const TCampoCNAB& cBanco = CampoExistenteCNAB(d, "BancoCobrador");
  const TCampoCNAB& cAgencia = CampoExistenteCNAB(d, "AgenciaCobradora");
  const TCampoCNAB& cDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  // Starts after the header and leaves out the last line. Writing i + 1 on the left avoids
  // subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(cTipo, linha) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(cSeuNumero, linha);
    // The start comes from the layout but the width from TamanhoDocumentoRetorno, so with ten the
    // field runs from Inicio to Inicio + 9.
    titulo->NumeroDocumento = CampoLinha(linha, cDocumento.Inicio, cDocumento.Inicio + TamanhoDocumentoRetorno - 1);
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, linha)));
    titulo->DataOcorrencia = LerDataCNAB(cDataOcorrencia, linha);
    // A date that begins with 00 counts as blank, and the title's due date is left alone.
    if (LerCampoCNAB(cVencimento, linha).substr(0, 2) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, linha));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, linha));
    titulo->ValorIOF = LerValorCNAB(cIOF, linha);
    titulo->ValorAbatimento = LerValorCNAB(cAbatimento, linha);
    titulo->ValorDesconto = LerValorCNAB(cDesconto, linha);
    titulo->ValorMoraJuros = LerValorCNAB(cMora, linha).ToDouble();
    titulo->ValorRecebido = LerValorCNAB(cRecebido, linha);
    {
      // restaurar takes the present limit before the next line raises it, and the inner braces end
      // its life right after SetNossoNumero. Full version 6 numbers have eleven characters, one
      // over the usual ten. A limit left at 11 would widen the padding in the check digit and the
      // printed number.
      TRestaurarTamanhoNossoNum restaurar(*this, TamanhoMaximoNossoNum);
      if (completo6) TamanhoMaximoNossoNum = 11;
      titulo->SetNossoNumero(LerNossoNumeroRetorno(linha));
    }
    titulo->SetCarteira(LerCampoCNAB(cCarteira, linha));
    titulo->ValorDespesaCobranca = LerValorCNAB(cDespesa, linha);
    titulo->NossoNumeroCorrespondente = LerCampoCNAB(cCorrespondente, linha);
    TVozuCaracTitulo carac;
    // An unknown code leaves the title's CaracTitulo as it was and carac unread.
    if (CaracDoCodigo(LerCampoCNAB(cCarac, linha), carac)) titulo->CaracTitulo = carac;
    titulo->Liquidacao()->Banco = static_cast<int32_t>(NumeroOuPadrao(LerCampoCNAB(cBanco, linha), -1));
    titulo->Liquidacao()->Agencia = LerCampoCNAB(cAgencia, linha);
    titulo->Liquidacao()->Origem.clear();
    titulo->Liquidacao()->FormaPagto.clear();
    LerMotivosRejeicaoRetorno(linha, titulo);
  }
}

}  // namespace vero::boleto
