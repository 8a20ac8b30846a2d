/* Host arrays of the numerical host, as its plug-ins see them.
 *
 * Our stand-in of the host's array library "libqa": a small tagged array type
 * (strings, doubles, cell arrays, structure arrays) behind the opaque qaArray,
 * the functions a plug-in calls to read and build arrays, and read-back
 * functions that test hosts use to examine what a plug-in answered.
 *
 * Misuse that the real host would punish with a crash (an index or field that
 * does not exist, freeing memory it never handed out) is reported on stderr and
 * aborts, so that tests catch it at once.
 */
#ifndef NUMORA_QA_H
#define NUMORA_QA_H

#include <stddef.h>

#define NUMORA_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef struct qaArray_tag qaArray;

typedef enum qaClassID {
    qaINVALID_CLASS = 0,
    qaCHAR_CLASS,
    qaDOUBLE_CLASS,
    qaCELL_CLASS,
    qaSTRUCT_CLASS
} qaClassID;

/* What a plug-in calls. */

/* A newly allocated 8-bit copy of a character array, to be released with qaFree;
 * NULL when the array is missing or not a character array. */
NUMORA_API char* qaArrayToString(const qaArray* array);
NUMORA_API void qaFree(void* memory);
NUMORA_API qaArray* qaCreateString(const char* text);
NUMORA_API qaArray* qaCreateCellArray_730(size_t ndim, const size_t* dims);
/* Stores value at the zero-based index; the cell array takes ownership of it. */
NUMORA_API void qaSetCell_730(qaArray* cellArray, size_t index, qaArray* value);
NUMORA_API qaArray* qaCreateStructArray_730(size_t ndim, const size_t* dims, int nfields,
                                            const char** fieldNames);
/* Stores value in the field of the element; the structure takes ownership of it. */
NUMORA_API void qaSetField_730(qaArray* structArray, size_t index, const char* fieldName,
                               qaArray* value);

/* What a host (or a test acting as one) calls. */

NUMORA_API qaArray* qaCreateDoubleScalar(double value);
/* Frees the array with everything it holds; NULL is ignored. */
NUMORA_API void qaDestroyArray(qaArray* array);

NUMORA_API qaClassID qaGetClassID(const qaArray* array);
NUMORA_API size_t qaGetM(const qaArray* array);
NUMORA_API size_t qaGetN(const qaArray* array);
NUMORA_API size_t qaGetNumberOfElements(const qaArray* array);
/* The text of a character array, owned by the array; NULL for any other array. */
NUMORA_API const char* qaGetChars(const qaArray* array);
NUMORA_API double qaGetScalar(const qaArray* array);
/* The element at the zero-based index, NULL while it is unset. */
NUMORA_API const qaArray* qaGetCell(const qaArray* cellArray, size_t index);
NUMORA_API int qaGetNumberOfFields(const qaArray* structArray);
NUMORA_API const char* qaGetFieldNameByNumber(const qaArray* structArray, int number);
/* The value of the field in the element, NULL while it is unset. */
NUMORA_API const qaArray* qaGetField(const qaArray* structArray, size_t index,
                                     const char* fieldName);

/* Arrays created and not yet destroyed (elements held by cells and fields count too). */
NUMORA_API size_t qaLiveArrayCount(void);
/* Copies from qaArrayToString not yet released with qaFree. */
NUMORA_API size_t qaLiveStringCopyCount(void);

#ifdef __cplusplus
}
#endif

#endif
