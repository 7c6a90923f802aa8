#include "monitor/config/ConfigMonitor.h"

#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoChave;

constexpr TChaveConfig kVeroRevaruz[] = {
    {"VeroRevaruz", "Modo_TCP", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.Modo_TCP)},
    {"VeroRevaruz", "Modo_TXT", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.Modo_TXT)},
    {"VeroRevaruz", "MonitorarPasta", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.MonitorarPasta)},
    {"VeroRevaruz", "TCP_Porta", Inteiro, 3434, VERO_CAMPO_CONFIG(VeroRevaruz.TCP_Porta)},
    {"VeroRevaruz", "TCP_TimeOut", Inteiro, 10000, VERO_CAMPO_CONFIG(VeroRevaruz.TCP_TimeOut)},
    {"VeroRevaruz", "Converte_TCP_Ansi", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.Converte_TCP_Ansi)},
    {"VeroRevaruz", "TXT_Entrada", Texto, "ENT.TXT", VERO_CAMPO_CONFIG(VeroRevaruz.TXT_Entrada)},
    {"VeroRevaruz", "TXT_Saida", Texto, "SAI.TXT", VERO_CAMPO_CONFIG(VeroRevaruz.TXT_Saida)},
    {"VeroRevaruz", "Converte_TXT_Entrada_Ansi", Booleano, false,
     VERO_CAMPO_CONFIG(VeroRevaruz.Converte_TXT_Entrada_Ansi)},
    {"VeroRevaruz", "Converte_TXT_Saida_Ansi", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.Converte_TXT_Saida_Ansi)},
    {"VeroRevaruz", "Intervalo", Inteiro, 50, VERO_CAMPO_CONFIG(VeroRevaruz.Intervalo)},
    {"VeroRevaruz", "Gravar_Log", Booleano, true, VERO_CAMPO_CONFIG(VeroRevaruz.Gravar_Log)},
    {"VeroRevaruz", "Arquivo_Log", Texto, "LOG.TXT", VERO_CAMPO_CONFIG(VeroRevaruz.Arquivo_Log)},
    {"VeroRevaruz", "Linhas_Log", Inteiro, 0, VERO_CAMPO_CONFIG(VeroRevaruz.Linhas_Log)},
    {"VeroRevaruz", "Comandos_Remotos", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.Comandos_Remotos)},
    {"VeroRevaruz", "Uma_Instancia", Booleano, true, VERO_CAMPO_CONFIG(VeroRevaruz.Uma_Instancia)},
    {"VeroRevaruz", "MostraAbas", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.MostraAbas)},
    {"VeroRevaruz", "MostrarNaBarraDeTarefas", Booleano, false, VERO_CAMPO_CONFIG(VeroRevaruz.MostrarNaBarraDeTarefas)},
    {"VeroRevaruz", "RetirarAcentosNaResposta", Booleano, false,
     VERO_CAMPO_CONFIG(VeroRevaruz.RetirarAcentosNaResposta)},
    {"VeroRevaruz", "MostraLogEmRespostasEnviadas", Booleano, false,
     VERO_CAMPO_CONFIG(VeroRevaruz.MostraLogEmRespostasEnviadas)},
    {"VeroRevaruz", "HashSenha", TextoCifrado, "", VERO_CAMPO_CONFIG(VeroRevaruz.HashSenha)},
    {"VeroRevaruz", "TipoResposta", Inteiro, 0, VERO_CAMPO_CONFIG(VeroRevaruz.TipoResposta)},
    {"VeroRevaruz", "Senha", Texto, "", VERO_CAMPO_CONFIG(VeroRevaruz.Senha), false, TUsoChave::SoLida},
    {"VeroRevaruz", "Pasta_Saida_Portas", Texto, "Portas", VERO_CAMPO_CONFIG(VeroRevaruz.Pasta_Saida_Portas), true},
    // Limits against careless and hostile clients.
    {"VeroRevaruz", "TCP_MaxConexoes", Inteiro, 0, VERO_CAMPO_CONFIG(VeroRevaruz.TCP_MaxConexoes)},
    {"VeroRevaruz", "TCP_TempoOcioso", Inteiro, 0, VERO_CAMPO_CONFIG(VeroRevaruz.TCP_TempoOcioso)},
    {"VeroRevaruz", "TamanhoMaximoComando", Inteiro, 33554432, VERO_CAMPO_CONFIG(VeroRevaruz.TamanhoMaximoComando)},
    {"VeroRevaruz", "TamanhoMaximoArquivo", Inteiro, 33554432, VERO_CAMPO_CONFIG(VeroRevaruz.TamanhoMaximoArquivo)},
    {"VeroRevaruz", "TamanhoMaximoResposta", Inteiro, 33554432, VERO_CAMPO_CONFIG(VeroRevaruz.TamanhoMaximoResposta)},
    {"VeroRevaruz", "Pastas_Permitidas", Texto, "", VERO_CAMPO_CONFIG(VeroRevaruz.Pastas_Permitidas)},
};

constexpr TChaveConfig kECF[] = {
    {"ECF", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(ECF.Modelo)},
    {"ECF", "Porta", Texto, "Procurar", VERO_CAMPO_CONFIG(ECF.Porta)},
    {"ECF", "SerialParams", Texto, "", VERO_CAMPO_CONFIG(ECF.SerialParams)},
    {"ECF", "Timeout", Inteiro, 3, VERO_CAMPO_CONFIG(ECF.Timeout)},
    {"ECF", "IntervaloAposComando", Inteiro, 100, VERO_CAMPO_CONFIG(ECF.IntervaloAposComando)},
    {"ECF", "MaxLinhasBuffer", Inteiro, 0, VERO_CAMPO_CONFIG(ECF.MaxLinhasBuffer)},
    {"ECF", "PaginaCodigo", Inteiro, 0, VERO_CAMPO_CONFIG(ECF.PaginaCodigo)},
    {"ECF", "LinhasEntreCupons", Inteiro, 0, VERO_CAMPO_CONFIG(ECF.LinhasEntreCupons)},
    {"ECF", "ArredondamentoPorQtd", Booleano, false, VERO_CAMPO_CONFIG(ECF.ArredondamentoPorQtd)},
    {"ECF", "ArredondamentoItemMFD", Booleano, false, VERO_CAMPO_CONFIG(ECF.ArredondamentoItemMFD)},
    {"ECF", "DescricaoGrande", Booleano, true, VERO_CAMPO_CONFIG(ECF.DescricaoGrande)},
    {"ECF", "GavetaSinalInvertido", Booleano, false, VERO_CAMPO_CONFIG(ECF.GavetaSinalInvertido)},
    {"ECF", "IgnorarTagsFormatacao", Booleano, false, VERO_CAMPO_CONFIG(ECF.IgnorarTagsFormatacao)},
    {"ECF", "ControlePorta", Booleano, false, VERO_CAMPO_CONFIG(ECF.ControlePorta)},
    {"ECF", "ArqLog", Texto, "", VERO_CAMPO_CONFIG(ECF.ArqLog)},
};

constexpr TChaveConfig kCHQ[] = {
    {"CHQ", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(CHQ.Modelo)},
    {"CHQ", "Porta", Texto, "", VERO_CAMPO_CONFIG(CHQ.Porta)},
    {"CHQ", "SerialParams", Texto, "", VERO_CAMPO_CONFIG(CHQ.SerialParams)},
    {"CHQ", "VerificaFormulario", Booleano, false, VERO_CAMPO_CONFIG(CHQ.VerificaFormulario)},
    {"CHQ", "Favorecido", Texto, "", VERO_CAMPO_CONFIG(CHQ.Favorecido)},
    {"CHQ", "Cidade", Texto, "", VERO_CAMPO_CONFIG(CHQ.Cidade)},
    {"CHQ", "PathBemafiINI", Texto, "", VERO_CAMPO_CONFIG(CHQ.PathBemafiINI)},
};

constexpr TChaveConfig kGAV[] = {
    {"GAV", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(GAV.Modelo)},
    {"GAV", "Porta", Texto, "", VERO_CAMPO_CONFIG(GAV.Porta)},
    {"GAV", "StringAbertura", Texto, "", VERO_CAMPO_CONFIG(GAV.StringAbertura)},
    {"GAV", "AberturaIntervalo", Inteiro, 5000, VERO_CAMPO_CONFIG(GAV.AberturaIntervalo)},
    {"GAV", "AcaoAberturaAntecipada", Inteiro, 1, VERO_CAMPO_CONFIG(GAV.AcaoAberturaAntecipada)},
};

constexpr TChaveConfig kDIS[] = {
    {"DIS", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(DIS.Modelo)},
    {"DIS", "Porta", Texto, "", VERO_CAMPO_CONFIG(DIS.Porta)},
    {"DIS", "Intervalo", Inteiro, 300, VERO_CAMPO_CONFIG(DIS.Intervalo)},
    {"DIS", "Passos", Inteiro, 1, VERO_CAMPO_CONFIG(DIS.Passos)},
    {"DIS", "IntervaloEnvioBytes", Inteiro, 3, VERO_CAMPO_CONFIG(DIS.IntervaloEnvioBytes)},
};

constexpr TChaveConfig kLCB[] = {
    {"LCB", "Porta", Texto, "Sem Leitor", VERO_CAMPO_CONFIG(LCB.Porta)},
    {"LCB", "Intervalo", Inteiro, 100, VERO_CAMPO_CONFIG(LCB.Intervalo)},
    {"LCB", "SufixoLeitor", Texto, "#13", VERO_CAMPO_CONFIG(LCB.SufixoLeitor)},
    {"LCB", "ExcluirSufixo", Booleano, false, VERO_CAMPO_CONFIG(LCB.ExcluirSufixo)},
    {"LCB", "PrefixoAExcluir", Texto, "", VERO_CAMPO_CONFIG(LCB.PrefixoAExcluir)},
    {"LCB", "SufixoIncluir", Texto, "", VERO_CAMPO_CONFIG(LCB.SufixoIncluir)},
    {"LCB", "Dispositivo", Texto, "", VERO_CAMPO_CONFIG(LCB.Dispositivo)},
    {"LCB", "Teclado", Booleano, true, VERO_CAMPO_CONFIG(LCB.Teclado)},
    {"LCB", "Device", Texto, "", VERO_CAMPO_CONFIG(LCB.Device)},
};

constexpr TChaveConfig kRFD[] = {
    {"RFD", "GerarRFD", Booleano, false, VERO_CAMPO_CONFIG(RFD.GerarRFD)},
    {"RFD", "DirRFD", Texto, "", VERO_CAMPO_CONFIG(RFD.DirRFD)},
    {"RFD", "IgnoraECF_MFD", Booleano, true, VERO_CAMPO_CONFIG(RFD.IgnoraECF_MFD)},
};

constexpr TChaveConfig kBAL[] = {
    {"BAL", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(BAL.Modelo)},
    {"BAL", "Porta", Texto, "", VERO_CAMPO_CONFIG(BAL.Porta)},
    {"BAL", "Intervalo", Inteiro, 200, VERO_CAMPO_CONFIG(BAL.Intervalo)},
    {"BAL", "ArqLog", Texto, "", VERO_CAMPO_CONFIG(BAL.ArqLog)},
    {"BAL", "Device", Texto, "", VERO_CAMPO_CONFIG(BAL.Device)},
};

constexpr TChaveConfig kETQ[] = {
    {"ETQ", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(ETQ.Modelo)},
    {"ETQ", "Porta", Texto, "", VERO_CAMPO_CONFIG(ETQ.Porta)},
    {"ETQ", "DPI", Inteiro, 0, VERO_CAMPO_CONFIG(ETQ.DPI)},
    {"ETQ", "LimparMemoria", Booleano, true, VERO_CAMPO_CONFIG(ETQ.LimparMemoria)},
    {"ETQ", "Temperatura", Inteiro, 10, VERO_CAMPO_CONFIG(ETQ.Temperatura)},
    {"ETQ", "Velocidade", Inteiro, -1, VERO_CAMPO_CONFIG(ETQ.Velocidade)},
    {"ETQ", "BackFeed", Inteiro, -1, VERO_CAMPO_CONFIG(ETQ.BackFeed)},
    {"ETQ", "MargemEsquerda", Inteiro, 10, VERO_CAMPO_CONFIG(ETQ.MargemEsquerda)},
    {"ETQ", "Origem", Inteiro, -1, VERO_CAMPO_CONFIG(ETQ.Origem)},
    {"ETQ", "Unidade", Inteiro, -1, VERO_CAMPO_CONFIG(ETQ.Unidade)},
    {"ETQ", "Copias", Inteiro, 1, VERO_CAMPO_CONFIG(ETQ.Copias)},
    {"ETQ", "Avanco", Inteiro, 0, VERO_CAMPO_CONFIG(ETQ.Avanco)},
};

constexpr TChaveConfig kTC[] = {
    {"TC", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(TC.Modelo)},
    {"TC", "TCP_Porta", Inteiro, 6500, VERO_CAMPO_CONFIG(TC.TCP_Porta)},
    {"TC", "Arq_Precos", Texto, "PRICETAB.TXT", VERO_CAMPO_CONFIG(TC.Arq_Precos)},
    {"TC", "Nao_Econtrado", Texto, "PRODUTO|NAO ENCONTRADO", VERO_CAMPO_CONFIG(TC.Nao_Econtrado)},
};

constexpr TChaveConfig kPosPrinter[] = {
    {"PosPrinter", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.Modelo)},
    {"PosPrinter", "Porta", Texto, "", VERO_CAMPO_CONFIG(PosPrinter.Porta)},
    {"PosPrinter", "Colunas", Inteiro, 48, VERO_CAMPO_CONFIG(PosPrinter.Colunas)},
    {"PosPrinter", "EspacoEntreLinhas", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.EspacoEntreLinhas)},
    {"PosPrinter", "LinhasBuffer", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.LinhasBuffer)},
    {"PosPrinter", "LinhasPular", Inteiro, 4, VERO_CAMPO_CONFIG(PosPrinter.LinhasPular)},
    {"PosPrinter", "PaginaDeCodigo", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.PaginaDeCodigo)},
    {"PosPrinter", "ControlePorta", Booleano, false, VERO_CAMPO_CONFIG(PosPrinter.ControlePorta)},
    {"PosPrinter", "CortarPapel", Booleano, true, VERO_CAMPO_CONFIG(PosPrinter.CortarPapel)},
    {"PosPrinter", "TraduzirTags", Booleano, true, VERO_CAMPO_CONFIG(PosPrinter.TraduzirTags)},
    {"PosPrinter", "IgnorarTags", Booleano, false, VERO_CAMPO_CONFIG(PosPrinter.IgnorarTags)},
    {"PosPrinter", "ArqLog", Texto, "", VERO_CAMPO_CONFIG(PosPrinter.ArqLog)},
    {"PosPrinter", "SerialParams", Texto, "", VERO_CAMPO_CONFIG(PosPrinter.SerialParams)},

    {"Barras", "Largura", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.Barras.Largura)},
    {"Barras", "Altura", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.Barras.Altura)},
    {"Barras", "HRI", Booleano, false, VERO_CAMPO_CONFIG(PosPrinter.Barras.HRI)},

    {"QRCode", "Tipo", Inteiro, 2, VERO_CAMPO_CONFIG(PosPrinter.QRCode.Tipo)},
    {"QRCode", "LarguraModulo", Inteiro, 4, VERO_CAMPO_CONFIG(PosPrinter.QRCode.LarguraModulo)},
    {"QRCode", "ErrorLevel", Inteiro, 0, VERO_CAMPO_CONFIG(PosPrinter.QRCode.ErrorLevel)},

    {"Logo", "Imprimir", Booleano, false, VERO_CAMPO_CONFIG(PosPrinter.Logo.Imprimir)},
    {"Logo", "KC1", Inteiro, 48, VERO_CAMPO_CONFIG(PosPrinter.Logo.KC1)},
    {"Logo", "KC2", Inteiro, 48, VERO_CAMPO_CONFIG(PosPrinter.Logo.KC2)},
    {"Logo", "FatorX", Inteiro, 2, VERO_CAMPO_CONFIG(PosPrinter.Logo.FatorX)},
    {"Logo", "FatorY", Inteiro, 2, VERO_CAMPO_CONFIG(PosPrinter.Logo.FatorY)},

    {"Gaveta", "TempoON", Inteiro, 50, VERO_CAMPO_CONFIG(PosPrinter.Gaveta.TempoON)},
    {"Gaveta", "TempoOFF", Inteiro, 200, VERO_CAMPO_CONFIG(PosPrinter.Gaveta.TempoOFF)},
    {"Gaveta", "SinalInvertido", Booleano, false, VERO_CAMPO_CONFIG(PosPrinter.Gaveta.SinalInvertido)},
};

}  // namespace

size_t TamanhoMaximoArquivo(const TVeroRevaruzConfig& config) {
  return config.TamanhoMaximoArquivo > 0 ? static_cast<size_t>(config.TamanhoMaximoArquivo)
                                         : kTamanhoMaximoArquivoPadrao;
}

size_t TamanhoMaximoResposta(const TVeroRevaruzConfig& config) {
  return config.TamanhoMaximoResposta > 0 ? static_cast<size_t>(config.TamanhoMaximoResposta)
                                          : kTamanhoMaximoRespostaPadrao;
}

TTabelaChaves ChavesVeroRevaruz() { return kVeroRevaruz; }
TTabelaChaves ChavesECF() { return kECF; }
TTabelaChaves ChavesCHQ() { return kCHQ; }
TTabelaChaves ChavesGAV() { return kGAV; }
TTabelaChaves ChavesDIS() { return kDIS; }
TTabelaChaves ChavesLCB() { return kLCB; }
TTabelaChaves ChavesRFD() { return kRFD; }
TTabelaChaves ChavesBAL() { return kBAL; }
TTabelaChaves ChavesETQ() { return kETQ; }
TTabelaChaves ChavesTC() { return kTC; }
TTabelaChaves ChavesPosPrinter() { return kPosPrinter; }

}  // namespace vero::monitor
