#pragma once
// The print scheduler's client, in a module of its own (vero_cups.so) so
// the program maps libcups only when it first prints. Plain C across the
// boundary: the module holds none of our types.

#include <cstddef>

extern "C" {

struct VeroCupsApi {
  // 1 when the scheduler at AServidor ("" for the system's) answers.
  int (*Disponivel)(const char* AServidor);
  // The queues without instances, each told to ANome; *APadrao the
  // default's index among them, -1 for none. -1 when no connection.
  int (*Listar)(const char* AServidor, void (*ANome)(void* AContexto, const char* ANome), void* AContexto,
                int* APadrao);
  // One job. AFormato null sends the data raw, without options. Answers
  // the job's id, or 0 with the message in AErro.
  int (*Imprimir)(const char* AServidor, const char* AImpressora, const char* ATitulo, const char* AFormato,
                  const char* ADados, size_t ATamanho, int ACopias, int AUmLado, const char* AMidia, char* AErro,
                  size_t ATamanhoErro);
};

}

#define VERO_CUPS_MODULO "vero_cups.so"
#define VERO_CUPS_SIMBOLO "vero_cups_api"
