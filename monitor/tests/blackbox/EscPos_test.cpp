#include <fstream>
#include <iterator>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using EscPos = CaixaPreta;

// The ESCPOS family reaches the program's POS printer: a print over the TCP
// channel lands, byte for byte, in the file the printer's port names.
TEST_F(EscPos, PrintOverTCPReachesTheFilePort) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());  // greeting
  const std::string arquivo = Home() + "cupom.prn";
  c->Comando("ESCPOS.SetModelo(ppEscPosEpson)");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.SetPorta(" + arquivo + ")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Ativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Imprimir(\"<n>A</n>\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.ImprimirLinha(\"B\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Desativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  std::ifstream in(arquivo, std::ios::binary);
  const std::string impresso{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Initialisation (ESC 2, ESC t 2), bold on and off, the line feed.
  EXPECT_EQ(impresso, std::string("\x1B" "2\x1Bt\x02\x1B!\x08" "A\x1B!") + '\0' + "B\n");
  c->Comando("ESCPOS.ImprimirLinha(\"x\")");
  EXPECT_EQ(c->Resposta(), "ERRO: Não está Ativo\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
