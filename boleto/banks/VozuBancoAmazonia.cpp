#include "boleto/banks/VozuBancoAmazonia.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoAmazoniaOcorrencias.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr const char* kCarteiraDistinta = "001";

constexpr TCampoCNAB kHeaderArquivo[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0000"},
    {"TipoRegistro", 8, 1, F::Numero, "0"},
    {"", 9, 9, F::Texto},
    {"TipoInscricao", 18, 1, F::Numero},
    {"CNPJCPF", 19, 14, F::Numero},
    {"Convenio", 33, 20, F::Texto},
    {"Agencia", 53, 5, F::Numero},
    {"AgenciaDigito", 58, 1, F::Texto},
    {"Conta", 59, 12, F::Numero},
    {"ContaDigito", 71, 1, F::Texto},
    {"", 72, 1, F::Texto},
    {"NomeCedente", 73, 30, F::Texto},
    {"NomeBanco", 103, 30, F::Texto, "BANCO DA AMAZONIA"},
    {"", 133, 10, F::Texto},
    {"CodigoRemessa", 143, 1, F::Numero, "1"},
    {"DataGeracao", 144, 8, F::Data},
    {"HoraGeracao", 152, 6, F::Numero},
    {"NumeroRemessa", 158, 6, F::Numero},
    {"VersaoLayout", 164, 3, F::Numero, "090"},
    {"Densidade", 167, 5, F::Numero, "00000"},
    {"", 172, 20, F::Texto},
    {"Ambiente", 192, 20, F::Texto},
    {"", 212, 29, F::Texto},
};

constexpr TCampoCNAB kHeaderLote[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "1"},
    {"Operacao", 9, 1, F::Texto, "R"},
    {"Servico", 10, 2, F::Numero, "01"},
    {"", 12, 2, F::Texto},
    {"VersaoLayout", 14, 3, F::Numero, "047"},
    {"", 17, 1, F::Texto},
    {"TipoInscricao", 18, 1, F::Numero},
    {"CNPJCPF", 19, 15, F::Numero},
    {"Convenio", 34, 20, F::Texto},
    {"Agencia", 54, 5, F::Numero},
    {"AgenciaDigito", 59, 1, F::Texto},
    {"Conta", 60, 12, F::Numero},
    {"ContaDigito", 72, 1, F::Texto},
    {"", 73, 1, F::Texto},
    {"NomeCedente", 74, 30, F::Texto},
    {"", 104, 40, F::Texto},
    {"", 144, 40, F::Texto},
    {"NumeroRemessa", 184, 8, F::Numero},
    {"DataGravacao", 192, 8, F::Data},
    {"DataCredito", 200, 8, F::Numero, "00000000"},
    {"", 208, 33, F::Texto},
};

constexpr TCampoCNAB kSegmentoP[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "P"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"Agencia", 18, 5, F::Numero},
    {"AgenciaDigito", 23, 1, F::Texto},
    {"Conta", 24, 12, F::Numero},
    {"ContaDigito", 36, 1, F::Texto},
    {"", 37, 1, F::Texto},
    {"NossoNumero", 38, 20, F::Texto},
    {"Carteira", 58, 1, F::Numero},
    {"FormaCadastramento", 59, 1, F::Numero, "1"},
    {"TipoDocumento", 60, 1, F::Numero},
    {"EmissaoBoleto", 61, 2, F::Numero},
    {"NumeroDocumento", 63, 15, F::Texto},
    {"Vencimento", 78, 8, F::Data},
    {"ValorDocumento", 86, 15, F::Centavos},
    {"AgenciaCobradora", 101, 5, F::Numero},
    {"DigitoAgenciaCobradora", 106, 1, F::Texto},
    {"EspecieDoc", 107, 2, F::Texto},
    {"Aceite", 109, 1, F::Texto},
    {"DataDocumento", 110, 8, F::Data},
    {"CodigoMora", 118, 1, F::Numero},
    {"DataMora", 119, 8, F::Data},
    {"ValorMora", 127, 15, F::Numero},
    {"CodigoDesconto", 142, 1, F::Numero},
    {"DataDesconto", 143, 8, F::Data},
    {"ValorDesconto", 151, 15, F::Centavos},
    {"ValorIOF", 166, 15, F::Centavos},
    {"ValorAbatimento", 181, 15, F::Centavos},
    {"SeuNumero", 196, 25, F::Texto},
    {"CodigoProtesto", 221, 1, F::Numero},
    {"DiasProtesto", 222, 2, F::Numero},
    {"CodigoBaixa", 224, 1, F::Numero},
    {"DiasBaixa", 225, 3, F::Numero},
    {"Moeda", 228, 2, F::Numero, "09"},
    {"Contrato", 230, 10, F::Numero, "0"},
    {"", 240, 1, F::Texto},
};

// The payer's texts are right-aligned here: the values come blank-filled
// on the left and fill their fields.
constexpr TCampoCNAB kSegmentoQ[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "Q"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"TipoInscricaoSacado", 18, 1, F::Numero},
    {"CNPJCPFSacado", 19, 15, F::Numero},
    {"NomeSacado", 34, 40, F::Texto},
    {"EnderecoSacado", 74, 40, F::Texto},
    {"BairroSacado", 114, 15, F::Texto},
    {"CEPSacado", 129, 8, F::Texto},
    {"CidadeSacado", 137, 15, F::Texto},
    {"UFSacado", 152, 2, F::Texto},
    {"TipoInscricaoAvalista", 154, 1, F::Numero, "0"},
    {"CNPJCPFAvalista", 155, 15, F::Numero, "0"},
    {"", 170, 40, F::Texto},
    {"BancoCorrespondente", 210, 3, F::Numero, "000"},
    {"", 213, 20, F::Texto},
    {"", 233, 8, F::Texto},
};

constexpr TCampoCNAB kSegmentoR[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "R"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"CodigoDesconto2", 18, 1, F::Numero, "0"},
    {"DataDesconto2", 19, 8, F::Numero, "00000000"},
    {"ValorDesconto2", 27, 15, F::Numero, "0"},
    {"CodigoDesconto3", 42, 1, F::Numero, "0"},
    {"DataDesconto3", 43, 8, F::Numero, "00000000"},
    {"ValorDesconto3", 51, 15, F::Numero, "0"},
    {"CodigoMulta", 66, 1, F::Numero},
    {"DataMulta", 67, 8, F::Data},
    {"PercentualMulta", 75, 15, F::Numero},
    {"", 90, 10, F::Texto},
    {"", 100, 40, F::Texto},
    {"", 140, 40, F::Texto},
    {"", 180, 20, F::Texto},
    {"Zeros200", 200, 8, F::Numero, "0"},
    {"Zeros208", 208, 3, F::Numero, "0"},
    {"Zeros211", 211, 5, F::Numero, "0"},
    {"Zero216", 216, 1, F::Numero, "0"},
    {"Zeros217", 217, 12, F::Numero, "0"},
    {"Zero229", 229, 1, F::Numero, "0"},
    {"Zero230", 230, 1, F::Numero, "0"},
    {"Zero231", 231, 1, F::Numero, "0"},
    {"", 232, 9, F::Texto},
};

constexpr TCampoCNAB kTrailerLote[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"QtdeRegistros", 18, 6, F::Numero},
    {"QtdeSimples", 24, 6, F::Numero, "0"},
    {"ValorSimples", 30, 17, F::Numero, "0"},
    {"QtdeVinculada", 47, 6, F::Numero, "0"},
    {"ValorVinculada", 53, 17, F::Numero, "0"},
    {"QtdeCaucionada", 70, 6, F::Numero, "0"},
    {"ValorCaucionada", 76, 17, F::Numero, "0"},
    {"QtdeDescontada", 93, 6, F::Numero, "0"},
    {"ValorDescontada", 99, 17, F::Numero, "0"},
    {"", 116, 8, F::Texto},
    {"", 124, 117, F::Texto},
};

constexpr TCampoCNAB kTrailerArquivo[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "9999"},
    {"TipoRegistro", 8, 1, F::Numero, "9"},
    {"", 9, 9, F::Texto},
    {"QtdeLotes", 18, 6, F::Numero, "000001"},
    {"QtdeRegistros", 24, 6, F::Numero},
    {"QtdeContas", 30, 6, F::Texto},
    {"", 36, 205, F::Texto},
};

struct TEspecieCodigo {
  std::string_view Especie, Codigo;
};
constexpr TEspecieCodigo kEspecies[] = {
    {"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"},
};

// Carteiras whose titles the bank numbers itself when none is given.
constexpr std::array<int, 6> kCarteirasNumeradasPeloBanco{11, 12, 15, 17, 31, 51};

// Return codes that settle the title in CNAB 400.
constexpr std::array<int, 6> kOcorrenciasLiquidacao400{5, 6, 7, 8, 15, 46};

// A number field of a return: 0 unless every character is a digit.
int NumeroEstrito(const std::string& campo) {
  return !campo.empty() && TextoSoDigitos(campo) ? vero::rtl::StrToIntDef(campo, 0) : 0;
}
}  // namespace

std::string CalculaRestoModulo11(std::string_view texto) {
  static constexpr std::array<int, 11> kPesos{7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (size_t i = 0; i < kPesos.size() && i < texto.size(); ++i)
    if (texto[i] >= '0' && texto[i] <= '9') soma += (texto[i] - '0') * kPesos[i];
  return std::to_string(soma % 11);
}

std::unique_ptr<TVozuBancoClass> CriarBancoAmazonia(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoAmazonia>(owner);
}

TVozuBancoAmazonia::TVozuBancoAmazonia(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasAmazonia);
  Digito = 5;
  Nome = "Banco da Amazônia";
  Numero = 3;
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoConta = 7;
  TamanhoAgencia = 3;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "123";
}

TLayoutCNAB TVozuBancoAmazonia::LayoutHeaderArquivo240() { return kHeaderArquivo; }
TLayoutCNAB TVozuBancoAmazonia::LayoutHeaderLote240() { return kHeaderLote; }
TLayoutCNAB TVozuBancoAmazonia::LayoutSegmentoP() { return kSegmentoP; }
TLayoutCNAB TVozuBancoAmazonia::LayoutSegmentoQ() { return kSegmentoQ; }
TLayoutCNAB TVozuBancoAmazonia::LayoutSegmentoR() { return kSegmentoR; }
TLayoutCNAB TVozuBancoAmazonia::LayoutTrailerLote240() { return kTrailerLote; }
TLayoutCNAB TVozuBancoAmazonia::LayoutTrailerArquivo240() { return kTrailerArquivo; }
TTabelaOcorrenciasCNAB TVozuBancoAmazonia::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasAmazonia.Retorno240 : kOcorrenciasAmazonia.Retorno400;
}
TTabelaMotivosCNAB TVozuBancoAmazonia::Motivos() { return kOcorrenciasAmazonia.Motivos400; }

int TVozuBancoAmazonia::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&,
                                                 const std::string&) {
  int tamanho = carteira == kCarteiraDistinta ? 20 : 10;
  const std::string& convenio = Cedente()->Convenio;
  if (convenio.empty()) throw EVidoZizave("Banco da Amazonia requer que o número do convênio seja informado.");
  if (Trim(convenio).size() <= 4 && tamanho != 20) tamanho = 16;
  return tamanho;
}

std::string TVozuBancoAmazonia::AjustaTamanhoNossoNumero(TVozuTitulo* titulo) {
  const std::string nossoNumero = titulo->GetNossoNumero();
  const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "");
  if (titulo->Carteira() == kCarteiraDistinta) return PadRight(nossoNumero, tamanho, ' ');
  return PadLeft(nossoNumero, tamanho, '0');
}

std::string TVozuBancoAmazonia::DigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string digitos = OnlyNumber(titulo->GetNossoNumero());
  const std::string base = titulo->Carteira() == kCarteiraDistinta ? PadRight(digitos, TamanhoMaximoNossoNum, ' ')
                                                                   : PadLeft(digitos, TamanhoMaximoNossoNum, '0');
  const int resto = std::stoi(CalculaRestoModulo11(base));
  if (resto == 0) return "0";
  if (resto == 1) return "X";
  return std::to_string(11 - resto);
}

std::string TVozuBancoAmazonia::FormataNossoNumero(TVozuTitulo* titulo) {
  if (Cedente()->Convenio.size() == 4 && titulo->Carteira() != kCarteiraDistinta)
    return AjustaTamanhoNossoNumero(titulo) + "." + DigitoNossoNumero(titulo);
  return AjustaTamanhoNossoNumero(titulo);
}

std::string TVozuBancoAmazonia::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + " / " + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) +
         "-" + c->ContaDigito;
}

std::string TVozuBancoAmazonia::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  if (titulo->Carteira() == kCarteiraDistinta) {
    // Branch and digit go as stored; a barcode that comes out of another
    // width is refused by the composition.
    return c->Agencia() + c->AgenciaDigito + vero::rtl::RightStr(OnlyNumber(titulo->GetNossoNumero()), 7) +
           FormatarData("ddmmyy", titulo->Vencimento()) + "00000000";
  }
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + PadLeft(OnlyNumber(c->AgenciaDigito), 1, '0') +
         PadLeft(OnlyNumber(c->Convenio), 4, '0') +
         PadLeft(OnlyNumber(titulo->GetNossoNumero()), TamanhoMaximoNossoNum, '0') + "8";
}

std::string TVozuBancoAmazonia::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string radical =
      JuntarCaminho(boleto->DirArqRemessa, "VAN_AMZ" + FormatarData("yyyymmdd", vero::rtl::Now()) +
                                               PadLeft(Cedente()->CodigoCedente, 10, '0') +
                                               (boleto->LayoutRemessa == TVozuLayoutRemessa::c400 ? "_CNAB400REM"
                                                                                                   : "_CNAB240REM"));
  // Past the counter's three digits a name would repeat: stop there.
  for (int contador = 1; contador <= 999; ++contador) {
    const std::string nome = radical + "." + ZerosEsquerda(contador, 3);
    if (!vero::rtl::FileExists(nome)) return nome;
  }
  throw EVidoZizave("Nenhum nome livre para o arquivo de remessa em: " + boleto->DirArqRemessa);
}

std::string TVozuBancoAmazonia::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string nome = TiraAcentos(c->Nome);
  const std::string arquivo = MontarRegistroCNAB(
      kHeaderArquivo, 240,
      {
          {"Banco", banco},
          {"TipoInscricao", CodigoTipoInscricao()},
          {"CNPJCPF", cnpjcpf},
          {"Convenio", OnlyNumber(c->Convenio)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NomeCedente", nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"Ambiente", VidoZizave()->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      });
  const std::string lote = MontarRegistroCNAB(kHeaderLote, 240,
                                              {
                                                  {"Banco", banco},
                                                  {"TipoInscricao", CodigoTipoInscricao()},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", OnlyNumber(c->Convenio)},
                                                  {"Agencia", OnlyNumber(c->Agencia())},
                                                  {"AgenciaDigito", FormataAgenciaDigito()},
                                                  {"Conta", c->Conta()},
                                                  {"ContaDigito", FormataContaDigito()},
                                                  {"NomeCedente", nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

std::string TVozuBancoAmazonia::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TDateTime vencimento = titulo->Vencimento();

  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // The document kind is replaced on the title itself, so a second
  // remittance writes the code again.
  for (const TEspecieCodigo& e : kEspecies)
    if (titulo->EspecieDoc == e.Especie) {
      titulo->EspecieDoc = std::string(e.Codigo);
      break;
    }
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = CodigoResponEmissao(); break;
  }

  std::string nossoNumero, digito;
  const int carteira = vero::rtl::StrToIntDef(Trim(titulo->Carteira()), 0);
  const bool numeradaPeloBanco = std::find(kCarteirasNumeradasPeloBanco.begin(), kCarteirasNumeradasPeloBanco.end(),
                                           carteira) != kCarteirasNumeradasPeloBanco.end();
  if (numeradaPeloBanco && c->ResponEmissao != TVozuResponEmissao::tbCliEmite &&
      NumeroOuZero(titulo->GetNossoNumero()) == 0) {
    nossoNumero = std::string(20, '0');
    digito = " ";
  } else {
    nossoNumero = AjustaTamanhoNossoNumero(titulo);
    const bool semDigito =
        CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "") == 20 || c->Convenio.size() == 7;
    if (!semDigito) digito = DigitoNossoNumero(titulo);
  }
  nossoNumero = RemoveZerosEsquerda(nossoNumero);

  const bool mora = titulo->ValorMoraJuros > 0;
  const bool desconto = titulo->ValorDesconto > Currency{};
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento;
  const int64_t diasProtesto = protesto ? vero::rtl::DaysBetween(titulo->DataProtesto(), vencimento) : 0;
  const bool baixa = titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento;
  const int64_t diasBaixa = baixa ? vero::rtl::DaysBetween(titulo->DataBaixa, vencimento) : 0;
  // Day counts that do not fit their fields would be cut to other counts.
  if (diasProtesto > 99)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de protesto de " + std::to_string(diasProtesto) +
                      " dias excede 99 dias");
  if (diasBaixa > 999)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de baixa de " + std::to_string(diasBaixa) +
                      " dias excede 999 dias");
  std::string codigoBaixa;
  if (ocorrencia == "31" && baixa) codigoBaixa = "3";
  else if (!protesto || baixa) codigoBaixa = "1";
  else codigoBaixa = "2";

  const int indice = std::max(VidoZizave()->ListadeBoletos()->IndexOf(titulo), 0);
  const std::string banco = ZerosEsquerda(Numero, 3);

  const std::string p = MontarRegistroCNAB(
      kSegmentoP, 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 1},
          {"Ocorrencia", ocorrencia},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NossoNumero", PadLeft(nossoNumero + digito, 7, '0')},
          {"Carteira", std::to_string(carteira).substr(0, 1)},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoBoleto", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", c->Agencia()},
          {"DigitoAgenciaCobradora", FormataAgenciaDigito()},
          {"EspecieDoc", titulo->EspecieDoc},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", mora ? "1" : "3"},
          {"DataMora", TValorCNAB::Data(mora ? titulo->DataMoraJuros : 0)},
          {"ValorMora", mora ? std::to_string(CentesimosCNAB(titulo->ValorMoraJuros)) : std::string("0")},
          {"CodigoDesconto", desconto ? (titulo->DataDesconto > 0 ? "1" : "3") : "0"},
          {"DataDesconto", TValorCNAB::Data(desconto ? titulo->DataDesconto : 0)},
          {"ValorDesconto", desconto ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto ? (diasProtesto > 5 ? "1" : "2") : "3"},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", codigoBaixa},
          {"DiasBaixa", diasBaixa},
      });

  auto direita = [](const std::string& texto, int largura) { return PadLeft(TiraAcentos(texto), largura, ' '); };
  const std::string q = MontarRegistroCNAB(
      kSegmentoQ, 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 2},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", direita(s->NomeSacado, 40)},
          {"EnderecoSacado", direita(EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento), 40)},
          {"BairroSacado", direita(s->Bairro, 15)},
          {"CEPSacado", PadLeft(s->CEP, 8, ' ')},
          {"CidadeSacado", direita(s->Cidade, 15)},
          {"UFSacado", direita(s->UF, 2)},
      });

  const bool multa = titulo->PercentualMulta > 0;
  const std::string r =
      MontarRegistroCNAB(kSegmentoR, 240,
                         {
                             {"Banco", banco},
                             {"NumeroRegistro", 3 * indice + 3},
                             {"Ocorrencia", ocorrencia},
                             {"CodigoMulta", multa ? "2" : "0"},
                             {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMoraJuros : 0)},
                             {"PercentualMulta",
                              multa ? std::to_string(CentesimosCNAB(titulo->PercentualMulta)) : std::string("0")},
                         });
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

std::string TVozuBancoAmazonia::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const int titulos = std::max(static_cast<int>(remessa.size()) - 1, 0);
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string lote =
      MontarRegistroCNAB(kTrailerLote, 240, {{"Banco", banco}, {"QtdeRegistros", 3 * titulos + 2}});
  const std::string arquivo = MontarRegistroCNAB(
      kTrailerArquivo, 240,
      {{"Banco", banco},
       {"QtdeRegistros", 3 * titulos + 4},
       {"QtdeContas", TamanhoMaximoNossoNum == 20 ? std::string("000003") : std::string(6, ' ')}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

void TVozuBancoAmazonia::MontarHeaderRemessa400(int, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarTrailerRemessa400(std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}

void TVozuBancoAmazonia::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  ConfereNumeroBancoRetorno(CampoLinha(l0, 1, 3));

  boleto->DataArquivo = DataRetornoCNAB8(l0, 144);
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(CampoLinha(l0, 158, 163)));
  const std::string nome = Trim(TextoRetornoCNAB(CampoLinha(l0, 73, 102)));
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(CampoLinha(l0, 19, 32));
  const std::string convenio = Trim(RemoveZerosEsquerda(CampoLinha(l0, 33, 52)));

  if (!boleto->LeCedenteRetorno && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
    throw EVidoZizave("CNPJ\\CPF do arquivo inválido");
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(Trim(CampoLinha(l0, 53, 57)));
    c->AgenciaDigito = Trim(CampoLinha(l0, 58, 58));
    c->SetConta(Trim(CampoLinha(l0, 59, 70)));
    c->ContaDigito = Trim(CampoLinha(l0, 71, 71));
  }
  c->SetTipoInscricao(NumeroOuZero(CampoLinha(l0, 18, 18)) == 1 ? TVozuPessoaCedente::pFisica
                                                            : TVozuPessoaCedente::pJuridica);

  boleto->ListadeBoletos()->Clear();
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = 20;

  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (CampoLinha(l, 8, 8) != "3") continue;
    const std::string segmento = CampoLinha(l, 14, 14);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(CampoLinha(l, 106, 130));
      titulo->NumeroDocumento = TextoRetornoCNAB(CampoLinha(l, 59, 73));
      titulo->SetCarteira(CampoLinha(l, 58, 58));
      if (CampoLinha(l, 74, 81) != "00000000") titulo->SetVencimento(DataRetornoCNAB8(l, 74));
      titulo->SetValorDocumento(ValorRetornoCNAB(CampoLinha(l, 82, 96)));
      // The field ends at 57 whatever the agreement: past it lie the
      // carteira and the document number.
      const int posicao = c->Convenio.size() == 6 ? 44 : 38;
      titulo->SetNossoNumero(CampoLinha(l, posicao, std::min(posicao + TamanhoMaximoNossoNum - 1, 57)));
      titulo->ValorDespesaCobranca = ValorRetornoCNAB(CampoLinha(l, 199, 213));
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(NumeroEstrito(CampoLinha(l, 16, 17)));
      const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
      for (int de = 214; de <= 222; de += 2) {
        const std::string motivo = CampoLinha(l, de, de + 1);
        if (Trim(motivo).empty()) continue;
        const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
      }
    } else if (segmento == "U" && titulo != nullptr) {
      titulo->ValorMoraJuros = ValorRetornoCNAB(CampoLinha(l, 18, 32)).ToDouble();
      titulo->ValorDesconto = ValorRetornoCNAB(CampoLinha(l, 33, 47));
      titulo->ValorAbatimento = ValorRetornoCNAB(CampoLinha(l, 48, 62));
      titulo->ValorIOF = ValorRetornoCNAB(CampoLinha(l, 63, 77));
      titulo->ValorRecebido = ValorRetornoCNAB(CampoLinha(l, 78, 92));
      titulo->ValorOutrasDespesas = ValorRetornoCNAB(CampoLinha(l, 108, 122));
      titulo->ValorOutrosCreditos = ValorRetornoCNAB(CampoLinha(l, 123, 137));
      if (CampoLinha(l, 138, 145) != "00000000") titulo->DataOcorrencia = DataRetornoCNAB8(l, 138);
      if (CampoLinha(l, 146, 153) != "00000000") titulo->DataCredito = DataRetornoCNAB8(l, 146);
    }
  }
}

void TVozuBancoAmazonia::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  if (Trim(Cedente()->Convenio).size() > 6)
    ProcessarRetorno400Convenio7(retorno);
  else
    ProcessarRetorno400Convenio6(retorno);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, false);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, true);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7) {
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = convenio7 ? 20 : 11;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  ConfereNumeroBancoRetorno(CampoLinha(l0, 77, 79));

  const std::string agencia = Trim(CampoLinha(l0, 27, 30));
  const std::string agenciaDigito = CampoLinha(l0, 31, 31);
  const std::string conta = Trim(CampoLinha(l0, 32, 39));
  const std::string contaDigito = CampoLinha(l0, 40, 40);
  const std::string nome = Trim(TextoRetornoCNAB(CampoLinha(l0, 47, 76)));
  const std::string codigo = Trim(convenio7 ? CampoLinha(l0, 150, 156) : CampoLinha(l0, 41, 46));
  boleto->DataArquivo = DataRetornoCNAB(l0, 95);
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(CampoLinha(l0, 101, 107)));

  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = codigo;
    c->Convenio = codigo;
  }
  boleto->ListadeBoletos()->Clear();

  // Each reader takes its fields from its own positions.
  const int seuNumero = convenio7 ? 39 : 38;
  const int motivoDe = convenio7 ? 87 : 81;
  const int nossoDe = convenio7 ? 71 : 63;
  const int nossoAte = convenio7 ? 80 : 73;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string tipoRegistro = CampoLinha(l, 1, 1);
    if (tipoRegistro != "1" && !(convenio7 && tipoRegistro == "7")) continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(CampoLinha(l, seuNumero, seuNumero + 24));
    titulo->NumeroDocumento = TextoRetornoCNAB(CampoLinha(l, 117, 126));
    const std::string campoOcorrencia = CampoLinha(l, 109, 110);
    const int ocorrencia = static_cast<int>(NumeroOuZero(campoOcorrencia));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
    if (std::find(kOcorrenciasLiquidacao400.begin(), kOcorrenciasLiquidacao400.end(), ocorrencia) !=
        kOcorrenciasLiquidacao400.end()) {
      titulo->CodigoLiquidacao = convenio7 ? campoOcorrencia : std::to_string(ocorrencia);
      titulo->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(tipo);
    }
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      // A reason that is no number reads as 0 rather than stopping the read.
      const std::string motivo = CampoLinha(l, motivoDe, motivoDe + 1);
      const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
    }
    titulo->DataOcorrencia = DataRetornoCNAB(l, 111);
    titulo->SetVencimento(DataRetornoCNAB(l, 147));
    titulo->SetValorDocumento(ValorRetornoCNAB(CampoLinha(l, 153, 165)));
    titulo->ValorIOF = ValorRetornoCNAB(CampoLinha(l, 215, 227));
    titulo->ValorAbatimento = ValorRetornoCNAB(CampoLinha(l, 228, 240));
    titulo->ValorDesconto = ValorRetornoCNAB(CampoLinha(l, 241, 253));
    titulo->ValorRecebido = ValorRetornoCNAB(CampoLinha(l, 254, 266));
    titulo->ValorMoraJuros = ValorRetornoCNAB(CampoLinha(l, 267, 279)).ToDouble();
    titulo->ValorOutrosCreditos = ValorRetornoCNAB(CampoLinha(l, 280, 292));
    titulo->SetCarteira(CampoLinha(l, 107, 108));
    titulo->SetNossoNumero(CampoLinha(l, nossoDe, nossoAte));
    titulo->ValorDespesaCobranca = ValorRetornoCNAB(CampoLinha(l, 182, 188));
    titulo->ValorOutrasDespesas = ValorRetornoCNAB(CampoLinha(l, 189, 201));
    if (NumeroOuZero(CampoLinha(l, 176, 181)) != 0) titulo->DataCredito = DataRetornoCNAB(l, 176);
  }
}

}  // namespace vero::boleto
