#include "boleto/core/PadraoCNAB.h"

#include <algorithm>

#include "boleto/core/VidoZizave.h"

namespace vero::boleto {

using F = TFormatoCampoCNAB;

namespace {
// CNAB 240: the file header.
constexpr TCampoCNAB kPadraoHeaderArquivo240[] = {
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
    {"DigitoAgenciaConta", 72, 1, F::Texto},
    {"NomeCedente", 73, 30, F::Texto},
    {"NomeBanco", 103, 30, F::Texto},
    {"", 133, 10, F::Texto},
    {"CodigoRemessa", 143, 1, F::Numero, "1"},
    {"DataGeracao", 144, 8, F::Data},
    {"HoraGeracao", 152, 6, F::Numero},
    {"NumeroRemessa", 158, 6, F::Numero},
    {"VersaoLayout", 164, 3, F::Numero},
    {"Densidade", 167, 5, F::Numero, "00000"},
    {"", 172, 69, F::Texto},
};

// CNAB 240: the batch header of a collection batch.
constexpr TCampoCNAB kPadraoHeaderLote240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "1"},
    {"Operacao", 9, 1, F::Texto, "R"},
    {"Servico", 10, 2, F::Numero, "01"},
    {"", 12, 2, F::Texto},
    {"VersaoLote", 14, 3, F::Numero},
    {"", 17, 1, F::Texto},
    {"TipoInscricao", 18, 1, F::Numero},
    {"CNPJCPF", 19, 15, F::Numero},
    {"Convenio", 34, 20, F::Texto},
    {"Agencia", 54, 5, F::Numero},
    {"AgenciaDigito", 59, 1, F::Texto},
    {"Conta", 60, 12, F::Numero},
    {"ContaDigito", 72, 1, F::Texto},
    {"DigitoAgenciaConta", 73, 1, F::Texto},
    {"NomeCedente", 74, 30, F::Texto},
    {"", 104, 80, F::Texto},
    {"NumeroRemessa", 184, 8, F::Numero},
    {"DataGravacao", 192, 8, F::Data},
    {"DataCredito", 200, 8, F::Numero, "0"},
    {"", 208, 33, F::Texto},
};

// CNAB 240: segment P, the title.
constexpr TCampoCNAB kPadraoSegmentoP[] = {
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
    {"EmissaoBoleto", 61, 1, F::Numero},
    {"DistribuicaoBoleto", 62, 1, F::Numero},
    {"NumeroDocumento", 63, 15, F::Texto},
    {"Vencimento", 78, 8, F::Data},
    {"ValorDocumento", 86, 15, F::Centavos},
    {"AgenciaCobradora", 101, 5, F::Numero, "0"},
    {"DigitoAgenciaCobradora", 106, 1, F::Numero, "0"},
    {"EspecieDoc", 107, 2, F::Texto},
    {"Aceite", 109, 1, F::Texto},
    {"DataDocumento", 110, 8, F::Data},
    {"CodigoMora", 118, 1, F::Texto},
    {"DataMora", 119, 8, F::Numero},
    {"ValorMora", 127, 15, F::Numero},
    {"CodigoDesconto", 142, 1, F::Numero},
    {"DataDesconto", 143, 8, F::Numero},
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

// CNAB 240: segment Q, the payer and the guarantor.
constexpr TCampoCNAB kPadraoSegmentoQ[] = {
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
    {"CEPSacado", 129, 8, F::Numero},
    {"CidadeSacado", 137, 15, F::Texto},
    {"UFSacado", 152, 2, F::Texto},
    {"TipoInscricaoAvalista", 154, 1, F::Numero},
    {"CNPJCPFAvalista", 155, 15, F::Numero},
    {"NomeAvalista", 170, 40, F::Texto},
    {"BancoCorrespondente", 210, 3, F::Numero, "000"},
    {"", 213, 28, F::Texto},
};

// CNAB 240: segment R, the second and third discounts and the fine.
constexpr TCampoCNAB kPadraoSegmentoR[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "R"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"CodigoDesconto2", 18, 1, F::Numero},
    {"DataDesconto2", 19, 8, F::Data},
    {"ValorDesconto2", 27, 15, F::Centavos},
    {"CodigoDesconto3", 42, 1, F::Numero},
    {"DataDesconto3", 43, 8, F::Data},
    {"ValorDesconto3", 51, 15, F::Centavos},
    {"CodigoMulta", 66, 1, F::Numero},
    {"DataMulta", 67, 8, F::Data},
    {"PercentualMulta", 75, 15, F::Numero},
    {"", 90, 110, F::Texto},
    {"Zeros200", 200, 8, F::Numero, "0"},
    {"Zeros208", 208, 3, F::Numero, "0"},
    {"Zeros211", 211, 5, F::Numero, "0"},
    {"", 216, 1, F::Texto},
    {"Zeros217", 217, 12, F::Numero, "0"},
    {"", 229, 2, F::Texto},
    {"Zero231", 231, 1, F::Numero, "0"},
    {"", 232, 9, F::Texto},
};

// CNAB 240: the batch trailer.
constexpr TCampoCNAB kPadraoTrailerLote240[] = {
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
    {"", 116, 125, F::Texto},
};

// CNAB 240: the file trailer.
constexpr TCampoCNAB kPadraoTrailerArquivo240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "9999"},
    {"TipoRegistro", 8, 1, F::Numero, "9"},
    {"", 9, 9, F::Texto},
    {"QtdeLotes", 18, 6, F::Numero, "000001"},
    {"QtdeRegistros", 24, 6, F::Numero},
    {"QtdeContas", 30, 6, F::Numero, "000000"},
    {"", 36, 205, F::Texto},
};

// CNAB 400: the remittance header.
constexpr TCampoCNAB kPadraoHeader400[] = {
    {"Identificacao", 1, 11, F::Texto, "01REMESSA01"},
    {"Servico", 12, 15, F::Texto, "COBRANCA"},
    {"CodigoCedente", 27, 20, F::Numero},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero},
    {"NomeBanco", 80, 15, F::Texto},
    {"DataGravacao", 95, 6, F::Data},
    {"", 101, 294, F::Texto},
    {"Sequencia", 395, 6, F::Numero, "000001"},
};

// CNAB 400: the title detail.
constexpr TCampoCNAB kPadraoDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"", 2, 36, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"", 63, 46, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Centavos},
    {"", 140, 10, F::Texto},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"", 157, 17, F::Texto},
    {"DataDesconto", 174, 6, F::Data},
    {"ValorDesconto", 180, 13, F::Centavos},
    {"ValorIOF", 193, 13, F::Centavos},
    {"ValorAbatimento", 206, 13, F::Centavos},
    {"TipoSacado", 219, 2, F::Numero},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 40, F::Texto},
    {"EnderecoSacado", 275, 40, F::Texto},
    {"BairroSacado", 315, 12, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 15, F::Texto},
    {"UFSacado", 350, 2, F::Texto},
    {"", 352, 43, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// CNAB 400: the trailer.
constexpr TCampoCNAB kPadraoTrailer400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "9"},
    {"", 2, 393, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// CNAB 240 return: segment T, the title as the bank holds it.
constexpr TCampoCNAB kPadraoSegmentoT[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "T"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"Agencia", 18, 5, F::Numero},
    {"AgenciaDigito", 23, 1, F::Texto},
    {"Conta", 24, 12, F::Numero},
    {"ContaDigito", 36, 1, F::Texto},
    {"DigitoAgenciaConta", 37, 1, F::Texto},
    {"NossoNumero", 38, 20, F::Texto},
    {"Carteira", 58, 1, F::Numero},
    {"NumeroDocumento", 59, 15, F::Texto},
    {"Vencimento", 74, 8, F::Data},
    {"ValorDocumento", 82, 15, F::Centavos},
    {"BancoCobrador", 97, 3, F::Numero},
    {"AgenciaCobradora", 100, 5, F::Numero},
    {"DigitoAgenciaCobradora", 105, 1, F::Texto},
    {"SeuNumero", 106, 25, F::Texto},
    {"Moeda", 131, 2, F::Numero},
    {"TipoInscricaoSacado", 133, 1, F::Numero},
    {"CNPJCPFSacado", 134, 15, F::Numero},
    {"NomeSacado", 149, 40, F::Texto},
    {"Contrato", 189, 10, F::Numero},
    {"ValorDespesaCobranca", 199, 15, F::Centavos},
    {"Motivos", 214, 10, F::Texto},
    {"", 224, 17, F::Texto},
};

// CNAB 240 return: segment U, the amounts and dates of the payment.
constexpr TCampoCNAB kPadraoSegmentoU[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "U"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"ValorMoraJuros", 18, 15, F::Centavos},
    {"ValorDesconto", 33, 15, F::Centavos},
    {"ValorAbatimento", 48, 15, F::Centavos},
    {"ValorIOF", 63, 15, F::Centavos},
    {"ValorPago", 78, 15, F::Centavos},
    {"ValorLiquido", 93, 15, F::Centavos},
    {"ValorOutrasDespesas", 108, 15, F::Centavos},
    {"ValorOutrosCreditos", 123, 15, F::Centavos},
    {"DataOcorrencia", 138, 8, F::Data},
    {"DataCredito", 146, 8, F::Data},
    {"", 154, 87, F::Texto},
};

// CNAB 400 return: the header.
constexpr TCampoCNAB kPadraoHeaderRetorno400[] = {
    {"Identificacao", 1, 11, F::Texto, "02RETORNO01"},
    {"Servico", 12, 15, F::Texto, "COBRANCA"},
    {"CodigoCedente", 27, 20, F::Numero},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero},
    {"NomeBanco", 80, 15, F::Texto},
    {"DataGravacao", 95, 6, F::Data},
    {"", 101, 8, F::Texto},
    {"NumeroArquivo", 109, 5, F::Numero},
    {"", 114, 266, F::Texto},
    {"DataCredito", 380, 6, F::Data},
    {"", 386, 9, F::Texto},
    {"Sequencia", 395, 6, F::Numero, "000001"},
};

// CNAB 400 return: the title detail.
constexpr TCampoCNAB kPadraoDetalheRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"TipoInscricao", 2, 2, F::Numero},
    {"CNPJCPF", 4, 14, F::Numero},
    {"", 18, 20, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"", 63, 46, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"", 127, 20, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"BancoCobrador", 166, 3, F::Numero},
    {"AgenciaCobradora", 169, 4, F::Numero},
    {"", 173, 3, F::Texto},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"", 202, 13, F::Texto},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"", 293, 2, F::Texto},
    {"Aceite", 295, 1, F::Texto},
    {"DataCredito", 296, 6, F::Data},
    {"", 302, 17, F::Texto},
    {"Motivos", 319, 10, F::Texto},
    {"", 329, 66, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

struct TPadrao {
  TLayoutCNAB Campos;
  int Tamanho;
  std::string_view Nome;
};

TPadrao Padrao(TRegistroPadraoCNAB registro) {
  using R = TRegistroPadraoCNAB;
  switch (registro) {
    case R::HeaderArquivo240: return {kPadraoHeaderArquivo240, 240, "header de arquivo 240"};
    case R::HeaderLote240: return {kPadraoHeaderLote240, 240, "header de lote 240"};
    case R::SegmentoP: return {kPadraoSegmentoP, 240, "segmento P"};
    case R::SegmentoQ: return {kPadraoSegmentoQ, 240, "segmento Q"};
    case R::SegmentoR: return {kPadraoSegmentoR, 240, "segmento R"};
    case R::TrailerLote240: return {kPadraoTrailerLote240, 240, "trailer de lote 240"};
    case R::TrailerArquivo240: return {kPadraoTrailerArquivo240, 240, "trailer de arquivo 240"};
    case R::Header400: return {kPadraoHeader400, 400, "header 400"};
    case R::Detalhe400: return {kPadraoDetalhe400, 400, "detalhe 400"};
    case R::Trailer400: return {kPadraoTrailer400, 400, "trailer 400"};
    case R::SegmentoT: return {kPadraoSegmentoT, 240, "segmento T"};
    case R::SegmentoU: return {kPadraoSegmentoU, 240, "segmento U"};
    case R::HeaderRetorno400: return {kPadraoHeaderRetorno400, 400, "header de retorno 400"};
    case R::DetalheRetorno400: return {kPadraoDetalheRetorno400, 400, "detalhe de retorno 400"};
  }
  throw EVidoZizave("Registro CNAB padrão desconhecido");
}

// Blank positions nobody fills: what a removed field leaves, and what an
// added field may take.
bool Branco(const TCampoCNAB& c) { return c.Nome.empty() && c.Formato == F::Texto && c.Constante.empty(); }
}  // namespace

TLayoutCNAB PadraoCNAB(TRegistroPadraoCNAB registro) { return Padrao(registro).Campos; }
int TamanhoPadraoCNAB(TRegistroPadraoCNAB registro) { return Padrao(registro).Tamanho; }
std::string_view NomePadraoCNAB(TRegistroPadraoCNAB registro) { return Padrao(registro).Nome; }

std::vector<TCampoCNAB> AplicarDiferencasCNAB(std::string_view banco, TRegistroPadraoCNAB registro,
                                              TDiferencasCNAB diferencas) {
  const TPadrao padrao = Padrao(registro);
  auto erro = [&](const std::string& texto, std::string_view campo) {
    return EVidoZizave("Banco " + std::string(banco) + ", " + std::string(padrao.Nome) + ": " + texto + " " +
                       std::string(campo));
  };
  std::vector<TCampoCNAB> campos(padrao.Campos.begin(), padrao.Campos.end());
  for (const TDiferencaCNAB& d : diferencas) {
    if (d.Acao == TAcaoDiferencaCNAB::Incluir) continue;
    auto it = std::find_if(campos.begin(), campos.end(),
                           [&](const TCampoCNAB& c) { return !d.Campo.Nome.empty() && c.Nome == d.Campo.Nome; });
    if (it == campos.end()) throw erro("campo que o padrão não tem:", d.Campo.Nome);
    *it = {"", it->Inicio, it->Tamanho, F::Texto};
  }
  for (const TDiferencaCNAB& d : diferencas) {
    if (d.Acao == TAcaoDiferencaCNAB::Remover) continue;
    const TCampoCNAB& novo = d.Campo;
    if (novo.Nome.empty()) throw erro("campo sem nome na posição", std::to_string(novo.Inicio));
    if (CampoCNAB(campos, novo.Nome) != nullptr) throw erro("campo já presente:", novo.Nome);
    if (novo.Inicio < 1 || novo.Tamanho <= 0 || novo.Fim() > padrao.Tamanho)
      throw erro("campo fora do registro:", novo.Nome);
    std::vector<TCampoCNAB> resultado;
    resultado.reserve(campos.size() + 2);
    bool posto = false;
    for (const TCampoCNAB& c : campos) {
      if (c.Fim() < novo.Inicio || c.Inicio > novo.Fim()) {
        if (!posto && c.Inicio > novo.Fim()) {
          resultado.push_back(novo);
          posto = true;
        }
        resultado.push_back(c);
        continue;
      }
      if (!Branco(c)) throw erro("campo " + std::string(novo.Nome) + " sobre o campo", c.Nome);
      if (c.Inicio < novo.Inicio) resultado.push_back({"", c.Inicio, novo.Inicio - c.Inicio, F::Texto});
      if (!posto) {
        resultado.push_back(novo);
        posto = true;
      }
      if (c.Fim() > novo.Fim()) resultado.push_back({"", novo.Fim() + 1, c.Fim() - novo.Fim(), F::Texto});
    }
    if (!posto) resultado.push_back(novo);
    campos = std::move(resultado);
  }
  std::vector<TCampoCNAB> juntos;
  juntos.reserve(campos.size());
  for (const TCampoCNAB& c : campos) {
    if (!juntos.empty() && Branco(c) && Branco(juntos.back()))
      juntos.back().Tamanho += c.Tamanho;
    else
      juntos.push_back(c);
  }
  return juntos;
}

}  // namespace vero::boleto
