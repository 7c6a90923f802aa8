/*
 * Sets up a dialect that is nothing but data: the constructor fills in the command strings and
 * lists the tags this printer cannot serve.
 */
#include "devices/posprinter/VozuEscEpsonP2.h"

namespace vero::devices {

TVozuEscEpsonP2::TVozuEscEpsonP2(TVozuPosPrinter* AOwner) : TVozuPosPrinterClass(AOwner) {
  Nome = "EscEpsonP2";
  // The reset is followed by the condensed code, so the printer starts in the same state that
  // ModoNormal selects.
  Cmd.Reiniciar = "\x1B@\x0F";
  Cmd.AvancoLinha = "\n";
  Cmd.EspacoLinhasPadrao = "\x1B" "2";
  Cmd.EspacoLinhas = "\x1B" "0";
  Cmd.CondensadoLigar = "\x0F";
  Cmd.CondensadoDesligar = "\x12";
  // These three copy the condensed commands, so they must come after the two assignments above.
  // Font A is condensed off, font B condensed on.
  Cmd.ModoNormal = Cmd.CondensadoLigar;
  Cmd.FonteA = Cmd.CondensadoDesligar;
  Cmd.FonteB = Cmd.CondensadoLigar;
  Cmd.NegritoLigar = "\x1BG";
  Cmd.NegritoDesligar = "\x1BH";
  Cmd.ExpandidoLigar = "\x1BW1";
  Cmd.ExpandidoDesligar = "\x1BW0";
  Cmd.SublinhadoLigar = "\x1B-\x01";
  Cmd.SublinhadoDesligar = std::string("\x1B-\x00", 3);
  Cmd.ItalicoLigar = "\x1B" "4";
  Cmd.ItalicoDesligar = "\x1B" "5";

  for (const char* tag :
       {"<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>", "<upca>",
        "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>", "<ad>", "<ae>",
        "<ce>", "<in>", "</in>", "</corte_parcial>", "</corte_total>", "<logo_imprimir>", "</abre_gaveta>",
        "<abre_gaveta>", "</beep>", "<mp>"})
    TagsNaoSuportadas.Add(tag);
}

}  // namespace vero::devices
