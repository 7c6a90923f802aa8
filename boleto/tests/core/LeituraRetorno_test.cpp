// The default return readers on records built field by field.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

// A blank record of the width with texts placed at 1-based positions.
struct Registro {
  std::string texto;
  explicit Registro(size_t largura) : texto(largura, ' ') {}
  Registro& Em(size_t posicao, const std::string& valor) {
    texto.replace(posicao - 1, valor.size(), valor);
    return *this;
  }
};

std::string Arquivo(const std::vector<Registro>& registros) {
  std::string texto;
  for (const Registro& r : registros) texto += r.texto + "\r\n";
  return texto;
}

class LeituraRetorno : public ::testing::Test {
 protected:
  // The base layout answers for bank 341.
  void SetUp() override {
    boleto.Banco()->BancoClass()->Numero = 341;
    boleto.LeCedenteRetorno = true;
  }
  void Ler(const std::string& texto) {
    std::istringstream in(texto);
    boleto.LerRetorno(in);
  }
  TVidoZizave boleto;
};

Registro Header400() { return std::move(Registro(400).Em(1, "02RETORNO").Em(77, "341").Em(95, "150324")); }
Registro Detalhe400(const std::string& ocorrencia) {
  Registro r(400);
  r.Em(1, "1").Em(2, "02").Em(4, "11222333000181").Em(109, ocorrencia);
  return r;
}
Registro Trailer400() { return std::move(Registro(400).Em(1, "9")); }

TEST_F(LeituraRetorno, Cnab400MotivosEValores) {
  Registro aceite = Detalhe400("19");
  aceite.Em(295, "A");
  Registro desprezado = Detalhe400("19");
  desprezado.Em(295, "X");
  Registro semMotivo = Detalhe400("03");
  Registro entrada = Detalhe400("02");
  entrada.Em(153, "0000000012345").Em(147, "050424").Em(111, "010424");
  Ler(Arquivo({Header400(), aceite, desprezado, semMotivo, entrada, Trailer400()}));

  ASSERT_EQ(boleto.QuantidadeTitulos(), 4);
  TListadeBoletos& lista = *boleto.ListadeBoletos();
  EXPECT_EQ(lista[0]->MotivoRejeicaoComando, std::vector<std::string>{"A"});
  EXPECT_EQ(lista[0]->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"A - Aceito"});
  EXPECT_EQ(lista[1]->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"D - Desprezado"});
  EXPECT_EQ(lista[2]->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(lista[2]->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"Sem Motivo"});
  // Occurrence 02 keeps its first code whatever it is, with the bank's text.
  EXPECT_EQ(lista[3]->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(lista[3]->DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
  EXPECT_EQ(lista[3]->ValorDocumento(), Currency::FromRaw(1234500));
  EXPECT_EQ(lista[3]->Vencimento(), EncodeDate(2024, 4, 5));
  EXPECT_EQ(lista[3]->DataOcorrencia, EncodeDate(2024, 4, 1));
  EXPECT_EQ(lista[3]->Liquidacao()->Banco, -1);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 15));
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "11.222.333/0001-81");
}

TEST_F(LeituraRetorno, Cnab400OutroBancoFalhaAntesDosTitulos) {
  boleto.LeCedenteRetorno = false;
  boleto.Banco()->BancoClass()->Numero = 237;
  boleto.CriarTituloNaLista();
  std::istringstream in(Arquivo({Header400(), Detalhe400("02"), Trailer400()}));
  try {
    boleto.LerRetorno(in);
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Arquivo de retorno de banco diferente do Cedente");
  }
  EXPECT_EQ(boleto.QuantidadeTitulos(), 0);
}

Registro Header240() {
  Registro r(240);
  r.Em(1, "341").Em(8, "0").Em(18, "2").Em(19, "11222333000181").Em(73, "EMPRESA DE TESTE").Em(143, "2");
  r.Em(144, "15032024").Em(158, "000007");
  return r;
}
Registro SegmentoT(const std::string& carac, const std::string& vencimento) {
  Registro r(240);
  r.Em(1, "341").Em(8, "3").Em(14, "T").Em(16, "06").Em(58, carac).Em(74, vencimento);
  r.Em(82, "000000000010050").Em(214, "A1  00B2");
  return r;
}
Registro SegmentoU(const std::string& recebido) {
  Registro r(240);
  r.Em(1, "341").Em(8, "3").Em(14, "U").Em(78, recebido).Em(138, "20032024").Em(146, "00000000");
  return r;
}
Registro Trailer240() { return std::move(Registro(240).Em(1, "341").Em(8, "9")); }

TEST_F(LeituraRetorno, Cnab240SegmentosTeU) {
  boleto.CriarTituloNaLista()->CaracTitulo = TVozuCaracTitulo::tcDireta;
  Ler(Arquivo({Header240(), SegmentoU("000000000009999"), SegmentoT("2", "05042024"), SegmentoU("000000000010050"),
               SegmentoT("X", "00000000"), Trailer240()}));
  ASSERT_EQ(boleto.LayoutRemessa, TVozuLayoutRemessa::c240);
  ASSERT_EQ(boleto.QuantidadeTitulos(), 2);
  TVozuTitulo* primeiro = boleto.ListadeBoletos()->GetObject(0);
  TVozuTitulo* segundo = boleto.ListadeBoletos()->GetObject(1);
  // The U before any T is ignored; the U after a T fills that title.
  EXPECT_EQ(primeiro->ValorRecebido, Currency::FromRaw(1005000));
  EXPECT_EQ(primeiro->ValorDocumento(), Currency::FromRaw(1005000));
  EXPECT_EQ(primeiro->CaracTitulo, TVozuCaracTitulo::tcVinculada);
  EXPECT_EQ(primeiro->Vencimento(), EncodeDate(2024, 4, 5));
  EXPECT_EQ(primeiro->DataOcorrencia, EncodeDate(2024, 3, 20));
  EXPECT_EQ(primeiro->DataCredito, 0);
  EXPECT_EQ(primeiro->MotivoRejeicaoComando, (std::vector<std::string>{"A1", "B2"}));
  // A characteristic that is not a digit leaves the title's own, and a
  // zero due date leaves it unset.
  EXPECT_EQ(segundo->CaracTitulo, TVozuCaracTitulo::tcSimples);
  EXPECT_EQ(segundo->Vencimento(), 0);
  EXPECT_EQ(boleto.NumeroArquivo, 7);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 15));
  EXPECT_EQ(boleto.Cedente()->Nome, "EMPRESA DE TESTE");
}

TEST_F(LeituraRetorno, Cnab240SemLeCedenteRetornoConfereOCNPJ) {
  boleto.LeCedenteRetorno = false;
  boleto.Cedente()->SetCNPJCPF("11.444.777/0001-61");
  try {
    Ler(Arquivo({Header240(), SegmentoT("1", "05042024"), Trailer240()}));
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
  }
}

TEST_F(LeituraRetorno, ArquivoVazioERemessa240) {
  try {
    Ler("");
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "O Arquivo de Retorno (Stream de Retorno)\r\nestá vazio.\r\n Não há dados para processar");
  }
  Registro remessa = Header240();
  remessa.Em(143, "1");
  try {
    Ler(Arquivo({remessa, Trailer240()}));
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Stream de Retorno\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido.");
  }
}

TEST_F(LeituraRetorno, Utf8ComAcentosMedidoNaPaginaDeCodigo) {
  Registro header = Header400();
  std::string texto = Arquivo({header, Detalhe400("02"), Trailer400()});
  // "JOÃO" in UTF-8 takes one byte more than the 30 columns it fills.
  texto.replace(46, 5, "JO\xC3\x83O ");
  Ler(texto);
  EXPECT_EQ(boleto.QuantidadeTitulos(), 1);
  EXPECT_EQ(boleto.Cedente()->Nome, "JOÃO");
}

TEST(ObterTipoCobranca, Banco637PelaSegundaLinha) {
  struct Caso {
    bool segundaLinha;
    TVozuTipoCobranca tipo;
  };
  for (const Caso caso : {Caso{true, TVozuTipoCobranca::cobBancoSofisaItau},
                          Caso{false, TVozuTipoCobranca::cobBancoSofisaSantander}}) {
    TVidoZizave boleto;
    boleto.LeCedenteRetorno = true;
    Registro header = Header400();
    header.Em(77, "637");
    std::vector<Registro> registros{header};
    if (caso.segundaLinha) registros.push_back(std::move(Detalhe400("02").Em(83, "109")));
    std::istringstream in(Arquivo(registros));
    // The layout switched to reads the file of its bank.
    EXPECT_NO_THROW(boleto.LerRetorno(in)) << caso.segundaLinha;
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), caso.tipo) << caso.segundaLinha;
    EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 637) << caso.segundaLinha;
  }
}

TEST(ObterTipoCobranca, NumerosComplementares) {
  TVidoZizave boleto;
  EXPECT_EQ(boleto.ObterTipoCobranca(637, "109"), TVozuTipoCobranca::cobBancoSofisaItau);
  EXPECT_EQ(boleto.ObterTipoCobranca(637, "121"), TVozuTipoCobranca::cobBancoSofisa);
  EXPECT_EQ(boleto.ObterTipoCobranca(637, "0"), TVozuTipoCobranca::cobBancoSofisaSantander);
  EXPECT_EQ(boleto.ObterTipoCobranca(643, "9"), TVozuTipoCobranca::cobBancoPineBradesco);
  EXPECT_EQ(boleto.ObterTipoCobranca(643, "1"), TVozuTipoCobranca::cobBancoPine);
  EXPECT_EQ(boleto.ObterTipoCobranca(353, ""), TVozuTipoCobranca::cobSantander);
  EXPECT_EQ(boleto.ObterTipoCobranca(756, ""), TVozuTipoCobranca::cobBancoob);
  EXPECT_THROW(boleto.ObterTipoCobranca(637, "ABC"), vero::rtl::EConvertError);
  try {
    boleto.ObterTipoCobranca(2, "");
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 2");
  }
}

}  // namespace
}  // namespace vero::boleto::teste
